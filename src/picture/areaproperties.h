#pragma once

#include "map/areashapes.h"

#include <QRect>
#include <QString>

#include <optional>

namespace quillet {

// One area as the properties box shows it and gives it back: where it lies and what it
// does, in the terms of the box's fields.
struct AreaProperties {
    AreaShape shape;
    QString statusText;
    bool statusLeftOut = false; // no status-bar text: the '#' answer
    QString link;
    bool noLink = false;        // the area links nowhere
    QString frame;              // "#" names no frame, as in the frame's prompt
    QString linkText;
    std::optional<QString> altText; // none: the page names the area by its status text
    std::optional<QString> title;   // likewise

    bool operator==(const AreaProperties &) const = default;
};

// What the box offers besides the fields every area has, and where its values may go.
struct PropertiesFields {
    bool frame = false;    // while the page uses frames
    bool linkText = false; // while the page shows text links
    QString pageFolder;    // a picked link is written relative to it
    QRect bounds;          // the pixels the area may cover

    bool operator==(const PropertiesFields &) const = default;
};

} // namespace quillet

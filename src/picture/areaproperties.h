#pragma once

#include "map/areaentry.h"
#include "map/areashapes.h"

#include <QRect>
#include <QSize>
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

    bool operator==(const PropertiesFields &) const = default;
};

// The properties the box shows for the entry: its shape (a rectangle of zeros for
// coordinates typed incomplete), and its answers as they stand in the page.
AreaProperties propertiesOf(const AreaEntry &entry);

// The entry with the changes from before to after: a value the user left as it was keeps
// the entry's own answer, so that an entry left alone stays the same entry. A frame named
// in the box makes the text link name it too, as an Add while the page uses frames does.
AreaEntry withProperties(AreaEntry entry, const AreaProperties &before,
                         const AreaProperties &after);

// The kinds of shape, in the order of AreaShape's.
enum class ShapeKind { Rectangle, Circle, Polygon };

// The shape of that kind standing where the given one does: the shape itself for its own
// kind; else the rectangle of its pixel bounds, the largest circle within them, or a
// polygon through their corners.
AreaShape shapeOfKind(const AreaShape &shape, ShapeKind kind);

// Where a new area typed in starts on a picture of that size: a rectangle over the middle
// of the picture, a third of its width and height; without a picture, 100 pixels square at
// the top left.
AreaRect proposedNewArea(const QSize &picture);

} // namespace quillet

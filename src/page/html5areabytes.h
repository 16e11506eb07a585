#pragma once

#include <QByteArray>

namespace quillet {

// An entry's parts of the HTML5 page (see html5page.h) as the page file holds them, in
// UTF-8 with their line ends: its area tag, empty when the entry has no place on the
// picture, and its text link, empty when it links nowhere.
struct Html5AreaBytes {
    QByteArray areaLine;
    QByteArray textLink;

    bool operator==(const Html5AreaBytes &) const = default;
};

} // namespace quillet

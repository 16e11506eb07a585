#pragma once

#include "map/areashapes.h"

#include <QList>
#include <QRect>

#include <optional>

namespace quillet {

// How an area lies on the picture, as clicks find it.
struct AreaCover {
    enum class Outside { No, Partly, Wholly };
    Outside outside = Outside::No;
    // Of a circle or a polygon partly outside, the share of its pixels outside, 1 to 99.
    int percentOutside = 0;
    // No pixel of it on the picture is left to a click: earlier areas take them all.
    bool hidden = false;
    // The earlier areas that take the clicks on a hidden area, each at least one, by index.
    QList<int> coveredBy;

    bool operator==(const AreaCover &) const = default;
};

// How each area lies on the picture within bounds, in order, each pixel given to the first
// area that holds it. An area left out (nullopt) takes no pixel and is not looked at.
// Rectangles are taken whole; circles and polygons row by row, as runs of pixels. Whether
// an area shows is found by one sweep over a box inside each area and the bounding box of
// each; only an area that this leaves in doubt is looked at with its own pixels, against
// the areas near it, which a grid over the bounds finds.
QList<AreaCover> coverOf(const QList<std::optional<AreaShape>> &areas, const QRect &bounds);

} // namespace quillet

#pragma once

#include "areaentry.h"

#include <QList>
#include <QPoint>

#include <variant>

namespace quillet {

// The largest coordinate an area can have: the largest a browser lays a picture out at.
inline constexpr int kMaxCoordinate = 32767;

// A circle in picture pixels: the pixels at most radius away from the centre pixel.
struct AreaCircle {
    QPoint centre;
    int radius = 0;

    bool operator==(const AreaCircle &) const = default;
};

// A polygon in picture pixels through its points in order, closed from the last point back
// to the first; an area has three or more.
struct AreaPolygon {
    QList<QPoint> points;

    bool operator==(const AreaPolygon &) const = default;
};

// The least number of points a polygon area keeps.
inline constexpr int kLeastPolygonPoints = 3;

// Where an area lies on the picture: one of the shapes a page's map can hold.
using AreaShape = std::variant<AreaRect, AreaCircle, AreaPolygon>;

} // namespace quillet

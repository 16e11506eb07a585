#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <variant>

namespace quillet {

// The largest coordinate an area can have: the largest a browser lays a picture out at.
inline constexpr int kMaxCoordinate = 32767;
// The least: an area may reach past the picture's left or top edge, as browsers lay it.
inline constexpr int kMinCoordinate = -32768;

// A rectangle in picture pixels, corners included, as the coordinates text gives it.
struct AreaRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const AreaRect &) const = default;
};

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

// One visitor of a shape made of a lambda per kind: std::visit(Overloaded{...}, shape).
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for the compilers that do not yet deduce an aggregate's arguments (clang 14).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The shape's numbers as a page's coordinates: each in three digits or more, as the
// coordinates field writes them ("010,020,1500,040"; "120,080,040" for a circle).
QString shapeCoordinatesText(const AreaShape &shape);

// The shape moved by shift picture pixels, its size and form kept.
AreaShape shiftedShape(const AreaShape &shape, const QPoint &shift);

// The shape as the entry list shows it: a rectangle by its coordinates alone, a circle or a
// polygon named first ("circle 120,080,040", "polygon 010,010,100,010,055,090").
QString shapeDisplayLine(const AreaShape &shape);

} // namespace quillet

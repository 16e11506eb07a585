#pragma once

#include "map/areashapes.h"
#include "map/shapepixels.h"

#include <QList>
#include <QPointF>
#include <QRect>

#include <optional>

// The geometry of areas of every shape on the picture: handles and the edits that drawing
// and dragging make; the hit tests are the map's (shapepixels.h). A pixel is named by its
// top left point, as a browser names the point a click lands on.

namespace quillet {

// The middle of a pixel, where a circle's centre and a polygon's points are drawn.
inline QPointF pixelMiddle(const QPoint &pixel)
{
    return {pixel.x() + 0.5, pixel.y() + 0.5};
}

// Where the shape's handles sit in picture coordinates, in the order a press takes them:
// a rectangle's corners, then the middles of its edges; a circle's centre, then its rim
// right of the centre; a polygon's points.
QList<QPointF> handlePoints(const AreaShape &shape);

// Where a press falls on an area: on one of its handles (by its place in handlePoints),
// inside it, or outside.
struct ShapeGrip {
    enum class Part { Outside, Inside, Handle };
    Part part = Part::Outside;
    int handle = 0;

    bool operator==(const ShapeGrip &) const = default;
};

// Which part of the shape the picture point is on at this zoom. A handle takes points within
// tolerance view pixels of it, and comes before the inside.
ShapeGrip shapeGripAt(const AreaShape &shape, const QPointF &point, double zoom,
                      double tolerance);

// The shape shifted by delta picture pixels with its size kept, stopping at the bounds; a
// shape already past an edge may move back in, but no further out.
AreaShape movedShape(const AreaShape &shape, const QPoint &delta, const QRect &bounds);

// The shape a drag of delta picture pixels gives when it started on grip. The inside and a
// circle's centre move it; a rectangle's handle moves its edges; a circle's rim sets the
// radius, which grows no further than the bounds allow; a polygon's handle moves that point
// alone, within the bounds.
AreaShape draggedShape(const AreaShape &shape, const ShapeGrip &grip, const QPoint &delta,
                       const QRect &bounds);

// The circle drawn from its centre out to the rim pixel, as large as the bounds allow.
AreaCircle circleFromCentre(const QPoint &centre, const QPoint &rim, const QRect &bounds);

// The circle drawn in a square from one corner towards the opposite one: the largest
// square the drag and the bounds allow.
AreaCircle circleInSquare(const QPoint &corner, const QPoint &opposite, const QRect &bounds);

// The edge of the polygon within tolerance view pixels of the picture point, nearest first,
// by the place of its first point; a new point on it goes in after that one.
std::optional<int> edgeAt(const AreaPolygon &polygon, const QPointF &point, double zoom,
                          double tolerance);

// The polygon with its point at index taken out, or nothing when it would keep fewer than
// a polygon area needs.
std::optional<AreaPolygon> withoutPoint(const AreaPolygon &polygon, int index);

} // namespace quillet

/*
 * Finds the handles of a shape, tells which part of it a point grips, and works out the shape that
 * a move, a drag, a new circle or a removed polygon point gives. The index of a handle ties these
 * together: handlePoints sets the order, shapeGripAt returns an index into it, and draggedShape
 * reads that index back. Shapes count in whole pixels, while pointer positions are fractional,
 * with tolerances divided by the zoom to match. Shapes passed in stay unchanged; the result is a
 * new one.
 */
#include "shapegeometry.h"

#include "geometry.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace quillet {

namespace {

// The order of a rectangle's handles: corners first, so that on a small area the corners
// win over the edges.
constexpr std::array kRectHandles{Grip::TopLeft, Grip::TopRight, Grip::BottomRight,
                                  Grip::BottomLeft, Grip::Top, Grip::Right,
                                  Grip::Bottom, Grip::Left};

// QRect's right and bottom are the last pixels inside it, so the result is always a pixel of
// bounds. bounds must not be empty, since std::clamp needs its lower limit no greater than its
// upper.
QPoint clampedPoint(const QPoint &point, const QRect &bounds)
{
    return {std::clamp(point.x(), bounds.left(), bounds.right()),
            std::clamp(point.y(), bounds.top(), bounds.bottom())};
}

// The shift along one axis that keeps [low, high] within [first, last], or brings it no
// further out where it is out already.
int allowedShift(int shift, int low, int high, int first, int last)
{
    // Taking 0 into both limits keeps them in order for std::clamp and always allows standing
    // still. For 90 to 110 within 0 to 99 the limits are -90 and 0: a shift of -5 passes, one of 5
    // becomes 0.
    return std::clamp(shift, std::min(0, first - low), std::max(0, last - high));
}

// The largest radius a circle at this centre can have within the bounds.
int roomAround(const QPoint &centre, const QRect &bounds)
{
    // A centre at 10, 50 in bounds from 0 to 99 has room for 10, the nearest side. The result is
    // negative for a centre outside, so callers clamp the centre first or set a lower limit.
    return std::min({centre.x() - bounds.left(), bounds.right() - centre.x(),
                     centre.y() - bounds.top(), bounds.bottom() - centre.y()});
}

int distance(const QPoint &a, const QPoint &b)
{
    return qRound(std::hypot(double(b.x() - a.x()), double(b.y() - a.y())));
}

} // namespace

// The place in this list is the handle number draggedShape expects: kRectHandles order for a
// rectangle, centre then rim for a circle, the point's own index for a polygon. A change of order
// here has to be made there too.
QList<QPointF> handlePoints(const AreaShape &shape)
{
    return std::visit(
        Overloaded{[](const AreaRect &rect) {
                       QList<QPointF> points;
                       for (Grip grip : kRectHandles)
                           points << handlePoint(rect, grip);
                       return points;
                   },
                   [](const AreaCircle &circle) {
                       // The rim handle stands past the rim's last pixel, as a rectangle's
                       // right handle stands past its last column.
                       return QList<QPointF>{pixelMiddle(circle.centre),
                                             QPointF(circle.centre.x() + circle.radius + 1,
                                                     circle.centre.y() + 0.5)};
                   },
                   [](const AreaPolygon &polygon) {
                       QList<QPointF> points;
                       points.reserve(polygon.points.size());
                       for (const QPoint &point : polygon.points)
                           points << pixelMiddle(point);
                       return points;
                   }},
        shape);
}

ShapeGrip shapeGripAt(const AreaShape &shape, const QPointF &point, double zoom,
                      double tolerance)
{
    // Dividing by the zoom keeps the reach the same on screen: a tolerance of 8 at zoom 4 is 2
    // picture pixels. zoom must be above zero.
    const double reach = tolerance / zoom;
    const QList<QPointF> handles = handlePoints(shape);
    // The nearest handle in reach: a polygon's points may lie closer together than the reach.
    int nearest = -1;
    double nearestDistance = 0;
    for (int i = 0; i < handles.size(); ++i) {
        const QPointF offset = point - handles[i];
        // The larger of the two offsets counts, so the reach is a square around the handle, not a
        // circle.
        const double away = std::max(std::abs(offset.x()), std::abs(offset.y()));
        // On a tie the earlier handle stays, which is what lets the order of kRectHandles favour
        // corners.
        if (away <= reach && (nearest < 0 || away < nearestDistance)) {
            nearest = i;
            nearestDistance = away;
        }
    }
    if (nearest >= 0)
        return {ShapeGrip::Part::Handle, nearest};
    return {hitsShape(shape, pixelAt(point)) ? ShapeGrip::Part::Inside : ShapeGrip::Part::Outside};
}

AreaShape movedShape(const AreaShape &shape, const QPoint &delta, const QRect &bounds)
{
    const QRect covered = pixelBounds(shape);
    // Each axis is limited by itself, so a shape stopped at one side still slides along it.
    const QPoint shift(
        allowedShift(delta.x(), covered.left(), covered.right(), bounds.left(), bounds.right()),
        allowedShift(delta.y(), covered.top(), covered.bottom(), bounds.top(), bounds.bottom()));
    return shiftedShape(shape, shift);
}

AreaShape draggedShape(const AreaShape &shape, const ShapeGrip &grip, const QPoint &delta,
                       const QRect &bounds)
{
    // The handle number is used below without matching it to the shape, so grip must come from
    // shapeGripAt on a shape of the same kind and number of points.
    if (grip.part != ShapeGrip::Part::Handle)
        return movedShape(shape, delta, bounds);
    return std::visit(
        Overloaded{[&](const AreaRect &rect) -> AreaShape {
                       return draggedRect(rect, kRectHandles.at(grip.handle), delta, bounds);
                   },
                   [&](const AreaCircle &circle) -> AreaShape {
                       if (grip.handle == 0)
                           return movedShape(circle, delta, bounds);
                       // The rim point starts straight right of the centre and moves by delta; its
                       // distance from the centre is the new radius. With radius 10, a delta of
                       // -4, 0 gives 6, and -25, 0 passes the centre and asks for 15.
                       const QPoint rim = circle.centre + QPoint(circle.radius, 0) + delta;
                       const int wanted = distance(circle.centre, rim);
                       // Shrinking is always allowed; growing stops at the bounds, or where
                       // the circle is when it is past them already.
                       const int radius =
                           wanted <= circle.radius
                               ? wanted
                               : std::max(circle.radius,
                                          std::min(wanted, roomAround(circle.centre, bounds)));
                       return AreaCircle{circle.centre, radius};
                   },
                   [&](AreaPolygon polygon) -> AreaShape {
                       // polygon is a copy, so it can be changed in place. Only the dragged point
                       // is clamped; others past the bounds stay where they are.
                       QPoint &point = polygon.points[grip.handle];
                       point = clampedPoint(point + delta, bounds);
                       return polygon;
                   }},
        shape);
}

AreaCircle circleFromCentre(const QPoint &centre, const QPoint &rim, const QRect &bounds)
{
    // Clamping first keeps roomAround from going negative. A centre on the very edge leaves no
    // room and gives radius 0.
    const QPoint inside = clampedPoint(centre, bounds);
    return {inside, std::min(distance(inside, rim), roomAround(inside, bounds))};
}

AreaCircle circleInSquare(const QPoint &corner, const QPoint &opposite, const QRect &bounds)
{
    const QPoint start = clampedPoint(corner, bounds);
    const int stepX = opposite.x() < start.x() ? -1 : 1;
    const int stepY = opposite.y() < start.y() ? -1 : 1;
    const int roomX = stepX > 0 ? bounds.right() - start.x() : start.x() - bounds.left();
    const int roomY = stepY > 0 ? bounds.bottom() - start.y() : start.y() - bounds.top();
    // The shorter side decides, so the circle stays within the drag as well as the bounds. From
    // 10, 10 to 31, 50 with room to spare, side is 21, radius 10 and the centre 20, 20, covering
    // 10 to 30 each way.
    const int side = std::min({std::abs(opposite.x() - start.x()),
                               std::abs(opposite.y() - start.y()), roomX, roomY});
    const int radius = side / 2;
    return {start + QPoint(stepX * radius, stepY * radius), radius};
}

std::optional<int> edgeAt(const AreaPolygon &polygon, const QPointF &point, double zoom,
                          double tolerance)
{
    const qsizetype count = polygon.points.size();
    if (count < 2)
        return {};
    std::optional<int> nearest;
    double nearestDistance = tolerance / zoom;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF a = pixelMiddle(polygon.points[i]);
        // Edge i runs from point i to the next; the remainder joins the last point back to the
        // first.
        const QPointF b = pixelMiddle(polygon.points[(i + 1) % count]);
        const QPointF along = b - a;
        // This is the square of the edge's length, which is what the division for t needs. It is
        // zero when both ends are the same pixel, and then t stays 0 and the distance is to that
        // point.
        const double length = QPointF::dotProduct(along, along);
        const double t =
            length > 0 ? std::clamp(QPointF::dotProduct(point - a, along) / length, 0.0, 1.0)
                       : 0.0;
        const double away = QLineF(point, a + t * along).length();
        // Equality counts, so a point exactly at the tolerance still hits, and of two edges
        // equally near the later one wins.
        if (away <= nearestDistance) {
            nearest = int(i);
            nearestDistance = away;
        }
    }
    return nearest;
}

std::optional<AreaPolygon> withoutPoint(const AreaPolygon &polygon, int index)
{
    // A polygon already at the least number of points gives nothing back instead of a shape with
    // too few.
    if (polygon.points.size() <= kLeastPolygonPoints)
        return {};
    AreaPolygon fewer = polygon;
    fewer.points.removeAt(index);
    return fewer;
}

} // namespace quillet

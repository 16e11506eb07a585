/*
 * Builds the outline with its points already mapped by the transform, so the path comes out in
 * view coordinates, or in picture coordinates under the default identity transform.
 */
#include "shapeoutline.h"

#include "geometry.h"
#include "shapegeometry.h"

#include <QPolygonF>

namespace quillet {

QPainterPath shapeOutline(const AreaShape &shape, const QTransform &toView)
{
    QPainterPath path;
    std::visit(Overloaded{[&](const AreaRect &rect) {
                              path.addPolygon(toView.map(QPolygonF(sceneRectOf(rect))));
                              path.closeSubpath();
                          },
                          [&](const AreaCircle &circle) {
                              // The view's scale is the same across and down.
                              const double radius = (circle.radius + 0.5) * toView.m11();
                              // The radii are not mapped as points are, so toView must scale
                              // evenly without turning. The extra half reaches the outer edge of
                              // the rim pixel: radius 3 at scale 2 gives 7.
                              path.addEllipse(toView.map(pixelMiddle(circle.centre)), radius, radius);
                          },
                          [&](const AreaPolygon &polygon) {
                              QPolygonF points;
                              points.reserve(polygon.points.size());
                              for (const QPoint &point : polygon.points)
                                  points << toView.map(pixelMiddle(point));
                              path.addPolygon(points);
                              // addPolygon leaves the path open, so this adds the edge from the
                              // last point to the first.
                              path.closeSubpath();
                          }},
               shape);
    return path;
}

} // namespace quillet

/*
 * Shows a polygon under construction as a single path item. Every change to the points or the
 * pointer ends in show(), which rebuilds the whole path from that state, so the drawn line cannot
 * lag behind it.
 */
#include "polygondraft.h"

#include "shapegeometry.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>

namespace quillet {

PolygonDraft::PolygonDraft(QGraphicsScene &scene, double layer) : m_item(scene.addPath({}))
{
    QPen pen(Qt::black, 1, Qt::DashLine);
    pen.setCosmetic(true);
    m_item->setPen(pen);
    m_item->setBrush(QColor(255, 255, 255, 80));
    m_item->setZValue(layer);
}

void PolygonDraft::add(const QPoint &pixel)
{
    // The first point has no line yet, so the pointer starts on it; otherwise the line would run
    // to a place left from an earlier draft.
    if (m_points.isEmpty())
        m_pointer = pixelMiddle(pixel);
    m_points << pixel;
    show();
}

void PolygonDraft::takeBack()
{
    if (!m_points.isEmpty())
        m_points.removeLast();
    show();
}

void PolygonDraft::clear()
{
    m_points.clear();
    show();
}

void PolygonDraft::follow(const QPointF &pointer)
{
    m_pointer = pointer;
    show();
}

bool PolygonDraft::closesAt(const QPointF &point, double zoom, double tolerance) const
{
    // The nearest handle wins, so a click nearer to a later point does not close the polygon.
    return m_points.size() >= kLeastPolygonPoints
           && shapeGripAt(AreaPolygon{m_points}, point, zoom, tolerance)
                  == ShapeGrip{ShapeGrip::Part::Handle, 0};
}

void PolygonDraft::show()
{
    QPainterPath path;
    if (!m_points.isEmpty()) {
        path.moveTo(pixelMiddle(m_points.first()));
        for (qsizetype i = 1; i < m_points.size(); ++i)
            path.lineTo(pixelMiddle(m_points[i]));
        path.lineTo(m_pointer);
    }
    m_item->setPath(path);
}

} // namespace quillet

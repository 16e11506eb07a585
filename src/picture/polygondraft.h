#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>

class QGraphicsPathItem;
class QGraphicsScene;

namespace quillet {

// A polygon being drawn point by point, shown on the scene as the dashed line through its
// points and on to the pointer.
class PolygonDraft {
public:
    PolygonDraft(QGraphicsScene &scene, double layer);

    bool isActive() const { return !m_points.isEmpty(); }
    const QList<QPoint> &points() const { return m_points; }

    void add(const QPoint &pixel);
    // Takes back the last point; the draft ends with its first.
    void takeBack();
    void clear();
    // Where the pointer is, for the line on from the last point.
    void follow(const QPointF &pointer);

    // Whether a click there closes the polygon: on its first point, with enough points.
    bool closesAt(const QPointF &point, double zoom, double tolerance) const;

private:
    void show();

    QList<QPoint> m_points;
    QPointF m_pointer;
    QGraphicsPathItem *m_item;
};

} // namespace quillet

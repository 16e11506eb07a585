#pragma once

#include "areaindex.h"

#include <QGraphicsItem>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QTransform>

namespace quillet {

class AreaItem;

// Paints the map's areas that are in view, all but the selected ones, culled to what is
// shown. What it painted is kept in a pixmap of the view and drawn again as it is until the
// map or the zoom changes, so a frame of a drag paints only the selected areas anew and a
// change of the selection mends only where the areas whose selection changed lie.
class MapLayer : public QGraphicsItem {
public:
    // The areas are those of the index.
    explicit MapLayer(const AreaIndex<AreaItem *> &areas);

    // The part of the scene the areas can be in.
    void setBounds(const QRectF &bounds);
    // Paints every area anew at the next paint, as when the map has changed.
    void redrawAll();
    // Paints anew only that part of the view, in view pixels, at the next paint.
    void redraw(const QRect &onView);

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    void paintInto(QPainter &painter, const QRectF &sceneRect, const QRect &onView) const;

    const AreaIndex<AreaItem *> &m_areas;
    QRectF m_bounds;
    QPixmap m_kept;             // the areas as painted on the view
    QTransform m_keptTransform; // the scene's transform to the view they were painted at
    QList<QRect> m_stale;       // the parts of m_kept to paint anew
    bool m_allStale = true;
};

} // namespace quillet

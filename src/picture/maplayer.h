#pragma once

#include <QGraphicsItem>

namespace quillet {

// Paints the map's areas that are in view, all but the selected one, in one pass. What it
// painted is kept for the view until the map or the selection changes, so a frame of a
// drag paints only the selected area anew.
class MapLayer : public QGraphicsItem {
public:
    MapLayer();

    // The part of the scene the areas can be in.
    void setBounds(const QRectF &bounds);

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    QRectF m_bounds;
};

} // namespace quillet

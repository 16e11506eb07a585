#pragma once

#include <QGraphicsItem>

namespace quillet {

// The grid over the picture: faint lines every spacing picture pixels, on the pixels' top
// left edges, drawn only where they stand at least a few view pixels apart.
class GridItem : public QGraphicsItem {
public:
    GridItem() = default;

    // The picture's rectangle, which the lines cover.
    void setBounds(const QRectF &bounds);
    void setSpacing(int spacing);
    int spacing() const { return m_spacing; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    QRectF m_bounds;
    int m_spacing = 10;
};

} // namespace quillet

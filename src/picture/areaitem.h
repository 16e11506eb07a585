#pragma once

#include "map/areaentry.h"

#include <QGraphicsItem>
#include <QList>

class QGraphicsSimpleTextItem;

namespace quillet {

// One area of the map on the picture: its outline, a light fill and its list number;
// highlighted with eight handles while it is the selected one. Outlines, number and handles
// keep their size on screen at any zoom.
class AreaItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    AreaItem(const AreaRect &rect, int number);

    int type() const override { return Type; }

    AreaRect rect() const { return m_rect; }
    void setRect(const AreaRect &rect);
    void setNumber(int number);
    void setHighlighted(bool highlighted);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    void placeHandles();

    AreaRect m_rect;
    QGraphicsSimpleTextItem *m_number;
    QList<QGraphicsItem *> m_handles;
};

// The text that names a selected area, for the status bar and accessibility tools.
QString areaLabel(int number, const AreaRect &rect);

} // namespace quillet

#pragma once

#include "map/areaentry.h"

#include <QGraphicsItem>
#include <QList>
#include <QStaticText>

namespace quillet {

// One area of the map on the picture, found by hit tests on the scene. The map layer
// paints the areas in one pass; a selected area paints itself, highlighted, and the one
// selected alone shows eight handles.
class AreaItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    AreaItem(const AreaRect &rect, int number);

    int type() const override { return Type; }

    AreaRect rect() const { return m_rect; }
    void setRect(const AreaRect &rect);
    const QStaticText &number() const { return m_number; }
    void setNumber(int number);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted, bool handles);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    void placeHandles();

    AreaRect m_rect;
    QStaticText m_number;
    QList<QGraphicsItem *> m_handles;
    bool m_highlighted = false;
};

enum class AreaLook { Plain, Highlighted };

// Paints the areas: an outlined rectangle with a light fill and the area's number. The
// outline is a dark line with a light one inside it, to show on light and dark pictures;
// lines and numbers keep their size on screen at any zoom.
void paintAreas(QPainter &painter, const QList<const AreaItem *> &areas, AreaLook look);

// The text that names a selected area, for the status bar and accessibility tools.
QString areaLabel(int number, const AreaRect &rect);

} // namespace quillet

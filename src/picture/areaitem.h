#pragma once

#include "map/areashapes.h"

#include <QGraphicsItem>
#include <QList>
#include <QStaticText>


namespace quillet {

// One area of the map on the picture, found by hit tests on the scene. The map layer
// paints the areas in one pass; a selected area paints itself, highlighted, and the one
// selected alone shows its handles.
class AreaItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    AreaItem(const AreaShape &shape, int number);

    int type() const override { return Type; }

    const AreaShape &areaShape() const { return m_shape; }
    void setAreaShape(const AreaShape &shape);
    // The entry's place in the map: its number less one.
    int index() const { return m_index; }
    const QStaticText &number() const { return m_number; }
    void setNumber(int number);
    bool isHighlighted() const { return m_highlighted; }
    // Highlighted, with the shape's handles when handles is true.
    void setHighlighted(bool highlighted, bool handles);
    // The handle shown chosen (a polygon's point that Delete takes out), -1 for none.
    void setChosenHandle(int handle);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

private:
    AreaShape m_shape;
    QRectF m_bounds; // the shape's pixels, asked for at every look-up of the scene
    int m_index = 0;
    QStaticText m_number;
    bool m_highlighted = false;
    bool m_showsHandles = false;
    int m_chosenHandle = -1;
};

enum class AreaLook { Plain, Highlighted };

// Paints the areas: each shape outlined, with a light fill and the area's number. The
// outline is a dark line with a light one inside it, to show on light and dark pictures;
// lines and numbers keep their size on screen at any zoom.
void paintAreas(QPainter &painter, const QList<const AreaItem *> &areas, AreaLook look);

// The view pixels that painting the area with paintAreas may cover, mapped by toView.
QRect paintedRect(const AreaItem &area, const QTransform &toView);

// The text that names a selected area, for the status bar and accessibility tools.
QString areaLabel(int number, const QString &displayLine);

} // namespace quillet

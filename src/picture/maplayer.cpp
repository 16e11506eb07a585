/*
 * Gathers the areas that are not highlighted from the exposed part of its scene and hands them to
 * paintAreas in one call.
 */
#include "maplayer.h"

#include "areaitem.h"

#include <QGraphicsScene>
#include <QStyleOptionGraphicsItem>

namespace quillet {

MapLayer::MapLayer()
{
    setFlag(ItemUsesExtendedStyleOption); // for the exposed part of the scene
    // The cached pixels outlast changes to other items, so whoever changes an area or the
    // selection must call update() on the layer.
    setCacheMode(DeviceCoordinateCache);
}

void MapLayer::setBounds(const QRectF &bounds)
{
    prepareGeometryChange();
    m_bounds = bounds;
}

void MapLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    QList<const AreaItem *> areas;
    for (QGraphicsItem *item : scene()->items(option->exposedRect, Qt::IntersectsItemBoundingRect,
                                              Qt::AscendingOrder)) {
        const auto *area = qgraphicsitem_cast<AreaItem *>(item);
        if (area && !area->isHighlighted())
            areas << area;
    }
    paintAreas(*painter, areas, AreaLook::Plain);
}

} // namespace quillet

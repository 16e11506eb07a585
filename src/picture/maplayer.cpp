#include "maplayer.h"

#include "areaitem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

#include <algorithm>

namespace quillet {

namespace {

// How far, in view pixels, an area's painting can reach past its own pixels: its number's
// box beside a polygon's first point. Looking that much further round a part of the view
// finds every area painting into it.
constexpr int kPaintReach = 64;

} // namespace

MapLayer::MapLayer(const AreaIndex<AreaItem *> &areas) : m_areas(areas)
{
    setFlag(ItemUsesExtendedStyleOption); // for the exposed part of the scene
}

void MapLayer::setBounds(const QRectF &bounds)
{
    prepareGeometryChange();
    m_bounds = bounds;
    redrawAll();
}

void MapLayer::redrawAll()
{
    m_allStale = true;
    m_stale.clear();
    update();
}

void MapLayer::redraw(const QRect &onView)
{
    if (!m_allStale)
        m_stale << onView;
    update();
}

// Paints the areas not selected whose painting meets onView, in the map's order, looking
// for them in the index within sceneRect.
void MapLayer::paintInto(QPainter &painter, const QRectF &sceneRect, const QRect &onView) const
{
    const QTransform toView = painter.transform();
    QList<const AreaItem *> areas;
    for (const AreaItem *area : m_areas.near(sceneRect.toAlignedRect())) {
        if (!area->isHighlighted() && paintedRect(*area, toView).intersects(onView))
            areas << area;
    }
    std::sort(areas.begin(), areas.end(),
              [](const AreaItem *a, const AreaItem *b) { return a->index() < b->index(); });
    paintAreas(painter, areas, AreaLook::Plain);
}

void MapLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QTransform toView = painter->worldTransform();
    if (!widget) { // painted elsewhere than on the view, as once
        paintInto(*painter, option->exposedRect, toView.mapRect(option->exposedRect).toAlignedRect());
        return;
    }
    const qreal ratio = widget->devicePixelRatio();
    const QSize size = widget->size() * ratio;
    if (m_kept.size() != size || toView != m_keptTransform) {
        m_kept = QPixmap(size);
        m_kept.setDevicePixelRatio(ratio);
        m_keptTransform = toView;
        m_allStale = true;
    }
    if (m_allStale) {
        m_stale = {widget->rect()};
        m_kept.fill(Qt::transparent);
    }
    const QTransform toScene = toView.inverted();
    QPainter kept(&m_kept);
    for (const QRect &stale : std::as_const(m_stale)) {
        kept.setClipRect(stale);
        if (!m_allStale) {
            kept.setCompositionMode(QPainter::CompositionMode_Source);
            kept.fillRect(stale, Qt::transparent);
            kept.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        kept.setTransform(toView);
        const QRect reach = stale.adjusted(-kPaintReach, -kPaintReach, kPaintReach, kPaintReach);
        paintInto(kept, toScene.mapRect(QRectF(reach)), stale);
        kept.resetTransform();
    }
    kept.end();
    m_stale.clear();
    m_allStale = false;
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(0, 0, m_kept);
    painter->restore();
}

} // namespace quillet

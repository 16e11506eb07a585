/*
 * Draws the grid lines that cross the exposed part of the picture. The bounds and spacing set
 * beforehand, with the painter's zoom, decide which lines there are.
 */
#include "griditem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace quillet {

namespace {

// The least room between two lines, in view pixels, for the grid to be drawn at all.
constexpr double kLeastApart = 5;

} // namespace

void GridItem::setBounds(const QRectF &bounds)
{
    // Has to come before m_bounds changes, while boundingRect() still gives the old area to the
    // scene.
    prepareGeometryChange();
    m_bounds = bounds;
}

void GridItem::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

void GridItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const double zoom = painter->worldTransform().m11();
    // Spacing 10 at zoom 1/4 is 2.5 view pixels, so nothing is drawn. A spacing of zero would also
    // keep the loops from advancing.
    if (m_spacing <= 0 || m_spacing * zoom < kLeastApart)
        return;
    const QRectF shown = option->exposedRect.intersected(m_bounds);
    QPen pen(QColor(128, 128, 128, 90), 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // Starts on a multiple of the spacing, 30 for a left edge at 23, so partial repaints line up.
    const double first = std::ceil(shown.left() / m_spacing) * m_spacing;
    for (double x = first; x <= shown.right(); x += m_spacing)
        painter->drawLine(QPointF(x, shown.top()), QPointF(x, shown.bottom()));
    const double top = std::ceil(shown.top() / m_spacing) * m_spacing;
    for (double y = top; y <= shown.bottom(); y += m_spacing)
        painter->drawLine(QPointF(shown.left(), y), QPointF(shown.right(), y));
}

} // namespace quillet

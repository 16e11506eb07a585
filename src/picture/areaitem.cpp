#include "areaitem.h"

#include "geometry.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>

namespace quillet {

namespace {

// A dark line with a light one inside it shows on light and dark pictures alike.
const QColor kDarkLine(0, 0, 0, 220);
const QColor kLightLine(255, 255, 255);
const QColor kFill(255, 255, 255, 56);
const QColor kHighlightFill(80, 160, 255, 96);
constexpr double kHandleSide = 7;

constexpr Grip kHandles[] = {Grip::TopLeft, Grip::Top, Grip::TopRight, Grip::Right,
                             Grip::BottomRight, Grip::Bottom, Grip::BottomLeft, Grip::Left};

QPen cosmeticPen(const QColor &color, int width)
{
    QPen pen(color, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QGraphicsItem *makeHandle(QGraphicsItem *parent)
{
    auto *handle = new QGraphicsRectItem(-kHandleSide / 2, -kHandleSide / 2, kHandleSide,
                                         kHandleSide, parent);
    handle->setPen(cosmeticPen(kDarkLine, 1));
    handle->setBrush(kLightLine);
    handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    return handle;
}

} // namespace

AreaItem::AreaItem(const AreaRect &rect, int number)
    : m_rect(rect), m_number(new QGraphicsSimpleTextItem(this))
{
    m_number->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_number->setBrush(kLightLine);
    m_number->setPen(cosmeticPen(kDarkLine, 1));
    setNumber(number);
    setRect(rect);
}

void AreaItem::setRect(const AreaRect &rect)
{
    prepareGeometryChange();
    m_rect = rect;
    m_number->setPos(sceneRectOf(rect).topLeft());
    placeHandles();
}

void AreaItem::setNumber(int number)
{
    m_number->setText(QString::number(number));
}

void AreaItem::setHighlighted(bool highlighted)
{
    if (highlighted == !m_handles.isEmpty())
        return;
    if (highlighted) {
        for (int i = 0; i < 8; ++i)
            m_handles << makeHandle(this);
        placeHandles();
    } else {
        qDeleteAll(m_handles);
        m_handles.clear();
    }
    update();
}

void AreaItem::placeHandles()
{
    for (int i = 0; i < m_handles.size(); ++i)
        m_handles[i]->setPos(handlePoint(m_rect, kHandles[i]));
}

QRectF AreaItem::boundingRect() const
{
    return sceneRectOf(m_rect);
}

void AreaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = sceneRectOf(m_rect);
    painter->fillRect(r, m_handles.isEmpty() ? kFill : kHighlightFill);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(cosmeticPen(kDarkLine, 3));
    painter->drawRect(r);
    painter->setPen(cosmeticPen(kLightLine, 1));
    painter->drawRect(r);
}

QString areaLabel(int number, const AreaRect &rect)
{
    return QStringLiteral("Area %1: %2").arg(number).arg(coordinatesText(rect));
}

} // namespace quillet

#include "areaitem.h"

#include "geometry.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace quillet {

namespace {

const QColor kDarkLine(0, 0, 0, 220);
const QColor kLightLine(255, 255, 255);
const QColor kFill(255, 255, 255, 56);
const QColor kHighlightFill(80, 160, 255, 96);
constexpr double kHandleSide = 7;
// Room around a number in view pixels: its box's margin and the box's distance from the
// area's corner.
constexpr int kNumberMargin = 2;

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

// Qt's raster engine hands a fill of more than 96 lines to worker threads, which for the
// areas' small shapes costs many times the painting itself; tall fills go in lower bands.
constexpr int kBand = 64;

void addInBands(QList<QRect> &rects, const QRect &rect)
{
    for (int top = rect.top(); top <= rect.bottom(); top += kBand)
        rects << QRect(rect.left(), top, rect.width(), std::min(kBand, rect.bottom() + 1 - top));
}

// A frame of that width just inside the rectangle.
void addFrame(QList<QRect> &rects, const QRect &rect, int width)
{
    const int inside = std::max(0, rect.height() - 2 * width);
    rects << QRect(rect.left(), rect.top(), rect.width(), width)
          << QRect(rect.left(), rect.bottom() + 1 - width, rect.width(), width);
    addInBands(rects, QRect(rect.left(), rect.top() + width, width, inside));
    addInBands(rects, QRect(rect.right() + 1 - width, rect.top() + width, width, inside));
}

// What the areas are drawn of, in view pixels, gathered so that each colour is one call.
struct AreaShapes {
    QList<QRect> fills;
    QList<QRect> dark;
    QList<QRect> light;
    QList<std::pair<QPointF, const QStaticText *>> numbers;
};

// An area: the light fill, a dark line three pixels wide on the outline with a light one
// in its middle, and the number, light on a dark box inside the top left corner when the
// area is large enough on screen to hold it.
void addArea(AreaShapes &shapes, const QRect &onView, const QStaticText &number)
{
    addInBands(shapes.fills, onView);
    addFrame(shapes.dark, onView.adjusted(-1, -1, 1, 1), 3);
    addFrame(shapes.light, onView, 1);
    const QSize box = number.size().toSize() + QSize(2 * kNumberMargin, 0);
    if (onView.width() < box.width() + 2 * kNumberMargin
        || onView.height() < box.height() + 2 * kNumberMargin)
        return;
    const QPoint corner = onView.topLeft() + QPoint(kNumberMargin, kNumberMargin);
    shapes.dark << QRect(corner, box);
    shapes.numbers.emplace_back(corner + QPoint(kNumberMargin, 0), &number);
}

void fillRects(QPainter &painter, const QList<QRect> &rects, const QColor &color)
{
    painter.setBrush(color);
    painter.drawRects(rects.constData(), int(rects.size()));
}

} // namespace

AreaItem::AreaItem(const AreaRect &rect, int number) : m_rect(rect)
{
    setFlag(ItemHasNoContents);
    m_number.setPerformanceHint(QStaticText::AggressiveCaching);
    setNumber(number);
}

void AreaItem::setRect(const AreaRect &rect)
{
    prepareGeometryChange();
    m_rect = rect;
    placeHandles();
}

void AreaItem::setNumber(int number)
{
    m_number.setText(QString::number(number));
}

void AreaItem::setHighlighted(bool highlighted, bool handles)
{
    handles = handles && highlighted;
    if (highlighted == m_highlighted && handles == !m_handles.isEmpty())
        return;
    m_highlighted = highlighted;
    setFlag(ItemHasNoContents, !highlighted);
    if (handles && m_handles.isEmpty()) {
        for (int i = 0; i < 8; ++i)
            m_handles << makeHandle(this);
        placeHandles();
    } else if (!handles) {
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
    paintAreas(*painter, {this}, AreaLook::Highlighted);
}

// Painted in view pixels, so that lines and numbers keep their size at any zoom.
void paintAreas(QPainter &painter, const QList<const AreaItem *> &areas, AreaLook look)
{
    AreaShapes shapes;
    for (const AreaItem *area : areas)
        addArea(shapes, painter.transform().mapRect(sceneRectOf(area->rect())).toRect(),
                area->number());
    const QTransform toView = painter.transform();
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    fillRects(painter, shapes.fills, look == AreaLook::Highlighted ? kHighlightFill : kFill);
    fillRects(painter, shapes.dark, kDarkLine);
    fillRects(painter, shapes.light, kLightLine);
    painter.setPen(kLightLine);
    for (const auto &[at, number] : shapes.numbers)
        painter.drawStaticText(at, *number);
    painter.setTransform(toView);
}

QString areaLabel(int number, const AreaRect &rect)
{
    return QStringLiteral("Area %1: %2").arg(number).arg(coordinatesText(rect));
}

} // namespace quillet

#include "areaitem.h"

#include "geometry.h"
#include "shapegeometry.h"
#include "shapeoutline.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace quillet {

namespace {

const QColor kDarkLine(0, 0, 0, 220);
const QColor kLightLine(255, 255, 255);
const QColor kFill(255, 255, 255, 56);
const QColor kHighlightFill(80, 160, 255, 96);
const QColor kChosenHandle(80, 160, 255);
constexpr double kHandleSide = 7;
// Room around a number in view pixels: its box's margin and the box's distance from the
// area's corner.
constexpr int kNumberMargin = 2;

QPen cosmeticPen(const QColor &color, int width)
{
    QPen pen(color, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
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

// What the areas are drawn of, in view pixels, gathered so that each colour of the
// rectangles is one call: rectangles as runs of pixels, circles and polygons as a path each.
struct AreaShapes {
    QList<QRect> fills;
    QList<QRect> dark;
    QList<QRect> light;
    QList<QPainterPath> outlines;
    QList<std::pair<QPointF, const QStaticText *>> numbers;
};

// The number in its dark box with its top left at corner, when room holds the box.
void addNumber(AreaShapes &shapes, const QSizeF &room, const QPoint &corner,
               const QStaticText &number)
{
    const QSize box = number.size().toSize() + QSize(2 * kNumberMargin, 0);
    if (room.width() < box.width() + 2 * kNumberMargin
        || room.height() < box.height() + 2 * kNumberMargin)
        return;
    shapes.dark << QRect(corner, box);
    shapes.numbers.emplace_back(corner + QPoint(kNumberMargin, 0), &number);
}

// An area: the light fill, a dark line three pixels wide on the outline with a light one
// in its middle, and the number, light on a dark box inside the top left corner when the
// area is large enough on screen to hold it.
void addRect(AreaShapes &shapes, const QRect &onView, const QStaticText &number)
{
    addInBands(shapes.fills, onView);
    addFrame(shapes.dark, onView.adjusted(-1, -1, 1, 1), 3);
    addFrame(shapes.light, onView, 1);
    addNumber(shapes, onView.size(), onView.topLeft() + QPoint(kNumberMargin, kNumberMargin),
              number);
}

// A circle or a polygon: the same outline and fill along its path; a circle's number sits
// in its middle, a polygon's beside its first point.
void addOutlined(AreaShapes &shapes, const AreaShape &shape, const QTransform &toView,
                 const QStaticText &number)
{
    const QPainterPath &outline = shapes.outlines.emplace_back(shapeOutline(shape, toView));
    const QRectF onView = outline.boundingRect();
    const QSizeF text = number.size() + QSizeF(2 * kNumberMargin, 0);
    const QPointF corner = std::holds_alternative<AreaCircle>(shape)
                               ? onView.center() - QPointF(text.width(), text.height()) / 2
                               : outline.elementAt(0) + QPointF(kNumberMargin, kNumberMargin);
    addNumber(shapes, onView.size(), corner.toPoint(), number);
}

void addArea(AreaShapes &shapes, const AreaShape &shape, const QTransform &toView,
             const QStaticText &number)
{
    if (const auto *rect = std::get_if<AreaRect>(&shape))
        return addRect(shapes, toView.mapRect(sceneRectOf(*rect)).toRect(), number);
    addOutlined(shapes, shape, toView, number);
}

void fillRects(QPainter &painter, const QList<QRect> &rects, const QColor &color)
{
    painter.setBrush(color);
    painter.drawRects(rects.constData(), int(rects.size()));
}

} // namespace

AreaItem::AreaItem(const AreaShape &shape, int number)
    : m_shape(shape), m_bounds(pixelBounds(shape))
{
    setFlag(ItemHasNoContents);
    m_number.setPerformanceHint(QStaticText::AggressiveCaching);
    setNumber(number);
}

void AreaItem::setAreaShape(const AreaShape &shape)
{
    prepareGeometryChange();
    m_shape = shape;
    m_bounds = pixelBounds(shape);
}

void AreaItem::setNumber(int number)
{
    m_index = number - 1;
    m_number.setText(QString::number(number));
}

void AreaItem::setHighlighted(bool highlighted, bool handles)
{
    handles = handles && highlighted;
    if (highlighted == m_highlighted && handles == m_showsHandles)
        return;
    m_highlighted = highlighted;
    m_showsHandles = handles;
    m_chosenHandle = -1;
    setFlag(ItemHasNoContents, !highlighted);
    update();
}

void AreaItem::setChosenHandle(int handle)
{
    if (handle == m_chosenHandle)
        return;
    m_chosenHandle = handle;
    update();
}

QRectF AreaItem::boundingRect() const
{
    return m_bounds;
}

// The handles are painted, not items of their own: an item added to or taken from a scene
// of many areas costs a walk through all of them, and a polygon has a handle per point.
void AreaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintAreas(*painter, {this}, AreaLook::Highlighted);
    if (!m_showsHandles)
        return;
    const QTransform toView = painter->transform();
    painter->resetTransform();
    painter->setPen(cosmeticPen(kDarkLine, 1));
    const QList<QPointF> points = handlePoints(m_shape);
    for (int i = 0; i < points.size(); ++i) {
        const QPointF at = toView.map(points[i]);
        painter->setBrush(i == m_chosenHandle ? kChosenHandle : kLightLine);
        painter->drawRect(QRectF(at.x() - kHandleSide / 2, at.y() - kHandleSide / 2,
                                 kHandleSide, kHandleSide));
    }
    painter->setTransform(toView);
}

// Painted in view pixels, so that lines and numbers keep their size at any zoom.
void paintAreas(QPainter &painter, const QList<const AreaItem *> &areas, AreaLook look)
{
    AreaShapes shapes;
    const QTransform toView = painter.transform();
    for (const AreaItem *area : areas)
        addArea(shapes, area->areaShape(), toView, area->number());
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    const QColor fill = look == AreaLook::Highlighted ? kHighlightFill : kFill;
    fillRects(painter, shapes.fills, fill);
    // One shape at a time: the rasteriser's work on a path grows faster than its size, and
    // a polygon's inside is even-odd as a browser has it.
    const QPen dark = cosmeticPen(kDarkLine, 3);
    const QPen light = cosmeticPen(kLightLine, 1);
    for (const QPainterPath &outline : std::as_const(shapes.outlines)) {
        painter.fillPath(outline, fill);
        painter.strokePath(outline, dark);
        painter.strokePath(outline, light);
    }
    fillRects(painter, shapes.dark, kDarkLine);
    fillRects(painter, shapes.light, kLightLine);
    painter.setPen(kLightLine);
    for (const auto &[at, number] : shapes.numbers)
        painter.drawStaticText(at, *number);
    painter.setTransform(toView);
}

QRect paintedRect(const AreaItem &area, const QTransform &toView)
{
    // The outlines' pens reach two pixels past the shape's pixels at most.
    const QRect onView = toView.mapRect(area.boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
    // A number is shown in or beside the shape's top left when the shape has room for its
    // box, and then reaches the box's size past the shape at most.
    const QSize box = area.number().size().toSize() + QSize(4 * kNumberMargin, 2 * kNumberMargin);
    if (onView.width() < box.width() || onView.height() < box.height())
        return onView;
    return onView.adjusted(0, 0, box.width(), box.height());
}

QString areaLabel(int number, const QString &displayLine)
{
    return QStringLiteral("Area %1: %2").arg(number).arg(displayLine);
}

} // namespace quillet

/*
 * Shows one view of a picture with numbered polygons over it, and lets the mouse select one and
 * drag it. setPolygons turns picture pixels into view points and draws the outlines into m_layer;
 * paintEvent lays down m_picture, then m_layer, then the selected polygon. drawLayer leaves out
 * the polygon m_selected names and paintEvent draws it, so m_selected has to be set before the
 * layer is redrawn. A drag lives in m_shift alone, which the release clears, so the stored
 * polygons stay where they were.
 */
#include "plaincanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

// The picture window's look of an area.
const QColor kDarkLine(0, 0, 0, 220);
const QColor kLightLine(255, 255, 255);
const QColor kFill(255, 255, 255, 56);
const QColor kHighlightFill(80, 160, 255, 96);
constexpr double kHandleSide = 7;
constexpr int kNumberMargin = 2;

QPen cosmeticPen(const QColor &color, int width)
{
    QPen pen(color, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Places the number at the polygon's first point, or gives a null rectangle when the bounds are
// too small. A number of 20 by 14 makes a box of 24 by 14 and needs bounds of at least 28 by 18.
// An empty polygon fails that test, so first() is not reached for it.
QRect numberBox(const QPolygonF &onView, const QStaticText &number)
{
    const QRectF room = onView.boundingRect();
    const QSize box = number.size().toSize() + QSize(2 * kNumberMargin, 0);
    if (room.width() < box.width() + 2 * kNumberMargin
        || room.height() < box.height() + 2 * kNumberMargin)
        return {};
    return {(onView.first() + QPointF(kNumberMargin, kNumberMargin)).toPoint(), box};
}

void drawPolygon(QPainter &painter, const QPolygonF &onView, const QStaticText &number,
                 const QColor &fill)
{
    painter.setPen(cosmeticPen(kDarkLine, 3));
    painter.setBrush(fill);
    painter.drawPolygon(onView, Qt::OddEvenFill);
    painter.setPen(cosmeticPen(kLightLine, 1));
    // Without a brush the second pass adds the line only; the translucent fill would otherwise be
    // laid on twice.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(onView);
    const QRect box = numberBox(onView, number);
    if (box.isNull())
        return;
    painter.fillRect(box, kDarkLine);
    painter.drawStaticText(box.topLeft() + QPoint(kNumberMargin, 0), number);
}

} // namespace

PlainCanvas::PlainCanvas(const QImage &picture, const QSize &viewSize, double zoom,
                         const QPointF &topLeft)
    : m_layer(viewSize), m_zoom(zoom), m_topLeft(topLeft)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(viewSize);
    const QRectF shown(topLeft, QSizeF(viewSize) / zoom);
    m_picture = QPixmap::fromImage(
        picture.copy(shown.toAlignedRect()).scaled(viewSize, Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation));
    // A new pixmap's contents are undefined, and the picture has to show through wherever no
    // outline is drawn.
    m_layer.fill(Qt::transparent);
}

QPolygonF PlainCanvas::toView(const QPolygon &pixels, const QPoint &shift) const
{
    QPolygonF onView;
    onView.reserve(pixels.size());
    // With m_topLeft (2, 0) and zoom 4, pixel (10, 4) lands at ((10.5 - 2) * 4, 4.5 * 4), which is
    // (34, 18).
    for (const QPoint &pixel : pixels)
        onView << (QPointF(pixel + shift) + QPointF(0.5, 0.5) - m_topLeft) * m_zoom;
    return onView;
}

QRect PlainCanvas::paintedRect(const Polygon &polygon) const
{
    // The number box can reach outside the bounds when the first point is not at their top left; a
    // null box adds nothing to the union.
    return polygon.onView.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2)
           | numberBox(polygon.onView, polygon.number);
}

void PlainCanvas::setPolygons(const QList<QPolygon> &polygons)
{
    m_polygons.clear();
    m_polygons.reserve(polygons.size());
    m_selected = -1;
    for (const QPolygon &pixels : polygons) {
        Polygon polygon{pixels, pixels.boundingRect(), toView(pixels, {}), {},
                        QStaticText(QString::number(m_polygons.size() + 1))};
        polygon.number.setPerformanceHint(QStaticText::AggressiveCaching);
        // Reads onView and number, so both must be filled in by now.
        polygon.painted = paintedRect(polygon);
        m_polygons << std::move(polygon);
    }
    m_layer.fill(Qt::transparent);
    drawLayer(m_layer.rect());
    update();
}

// The outlines within rect of all polygons but the one selected.
void PlainCanvas::drawLayer(const QRect &rect)
{
    QPainter painter(&m_layer);
    painter.setClipRect(rect);
    // Source mode replaces the old pixels with transparent ones; drawn with SourceOver,
    // transparent would leave them as they were. The clip keeps translucent fills outside rect
    // from being laid on again.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_outlined = 0;
    for (int i = 0; i < m_polygons.size(); ++i) {
        const Polygon &polygon = m_polygons.at(i);
        if (i == m_selected || !polygon.painted.intersects(rect))
            continue;
        drawPolygon(painter, polygon.onView, polygon.number, kFill);
        ++m_outlined;
    }
}

void PlainCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.drawPixmap(0, 0, m_layer);
    if (m_selected < 0)
        return;
    const Polygon &selected = m_polygons.at(m_selected);
    const QPolygonF onView = toView(selected.pixels, m_shift);
    drawPolygon(painter, onView, selected.number, kHighlightFill);
    painter.setPen(cosmeticPen(kDarkLine, 1));
    painter.setBrush(kLightLine);
    for (const QPointF &at : onView)
        painter.drawRect(QRectF(at.x() - kHandleSide / 2, at.y() - kHandleSide / 2,
                                kHandleSide, kHandleSide));
}

int PlainCanvas::polygonAt(const QPoint &pixel) const
{
    // Where polygons overlap the lowest index wins. The bounds test spares most misses the walk
    // along the points, and the fill rule matches the one used for drawing.
    for (int i = 0; i < m_polygons.size(); ++i) {
        const Polygon &polygon = m_polygons.at(i);
        if (polygon.bounds.contains(pixel) && polygon.pixels.containsPoint(pixel, Qt::OddEvenFill))
            return i;
    }
    return -1;
}

// The layer is mended where the polygon selected before and the one selected now lie.
void PlainCanvas::select(int index)
{
    if (index == m_selected)
        return;
    // drawLayer skips m_selected, so changing it first brings the old polygon back into the layer
    // and takes the new one out. An index of -1 on either side has no area to redraw.
    const int before = std::exchange(m_selected, index);
    for (int changed : {before, index}) {
        if (changed >= 0)
            drawLayer(m_polygons.at(changed).painted);
    }
    update();
}

void PlainCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = (event->position() / m_zoom + m_topLeft).toPoint();
    select(polygonAt(pixel));
    if (m_selected >= 0)
        m_press = pixel;
}

void PlainCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press)
        return;
    // Measured from the press rather than added up move by move, so rounding to whole pixels does
    // not accumulate.
    m_shift = (event->position() / m_zoom + m_topLeft).toPoint() - *m_press;
    update();
}

void PlainCanvas::mouseReleaseEvent(QMouseEvent *)
{
    m_press.reset();
    if (!std::exchange(m_shift, QPoint()).isNull())
        update();
}

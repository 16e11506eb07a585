#include "focusrect.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

namespace quillet {

namespace {

// White where x + y is even, black elsewhere: XORed onto the widget, the white pixels
// invert what lies below them and the black ones leave it.
QBrush checkeredDots()
{
    QImage dots(2, 2, QImage::Format_RGB32);
    dots.fill(Qt::black);
    dots.setPixel(0, 0, qRgb(0xFF, 0xFF, 0xFF));
    dots.setPixel(1, 1, qRgb(0xFF, 0xFF, 0xFF));
    return QBrush(dots);
}

// QPainter would fill a mirrored rectangle for a negative size; here it fills nothing.
void fillEdge(QPainter &painter, int left, int top, int width, int height, const QBrush &brush)
{
    if (width > 0 && height > 0)
        painter.fillRect(QRect(left, top, width, height), brush);
}

} // namespace

void drawFocusRect(QPainter &painter, const QRect &rect)
{
    if (rect.isEmpty())
        return;
    static const QBrush dots = checkeredDots();
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    // The dots are aligned to the widget's top-left pixel.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setBrushOrigin(0, 0);
    fillEdge(painter, l, t, w, 1, dots);                          // top
    fillEdge(painter, l, t + h - 1, h > 1 ? w : 0, 1, dots);      // bottom
    fillEdge(painter, l, t + 1, 1, h - 2, dots);                  // left
    fillEdge(painter, l + w - 1, t + 1, w > 1 ? 1 : 0, h - 2, dots); // right
}

} // namespace quillet

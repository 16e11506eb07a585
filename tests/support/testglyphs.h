#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace quillet::test {

inline constexpr QRgb kArrowRed = qRgb(0xFF, 0x00, 0x00);

// A 32 x 16 strip of two images on the transparent olive: a blue V split by a red stroke,
// and the same in grey for the disabled look.
inline QImage arrowPair()
{
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(qRgb(0x80, 0x80, 0x00));
    QPainter painter(&strip);
    for (int image = 0; image < 2; ++image) {
        const int left = 16 * image;
        painter.setPen(image == 0 ? QColor(0, 0, 0xFF) : QColor(0x80, 0x80, 0x80));
        painter.drawLine(left + 2, 3, left + 7, 13);
        painter.drawLine(left + 13, 3, left + 8, 13);
        painter.setPen(image == 0 ? QColor(kArrowRed) : QColor(0x40, 0x40, 0x40));
        painter.drawLine(left + 7, 1, left + 7, 12);
        painter.drawLine(left + 8, 1, left + 8, 12);
    }
    return strip;
}

} // namespace quillet::test

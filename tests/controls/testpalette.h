#pragma once

#include <QPalette>

namespace quillet::test {

// Filled into an image before a paint, so a pixel the paint missed stands out.
inline constexpr QRgb kSentinel = qRgb(0x12, 0x34, 0x56);

// The system colours the button tests pin. Each role has its own value, so a pixel tells
// which role painted it; the highlight is not white, unlike the latched pattern's white.
inline constexpr QRgb kFace = qRgb(0xC0, 0xC0, 0xC0);
inline constexpr QRgb kShadow = qRgb(0x80, 0x80, 0x80);
inline constexpr QRgb kHighlight = qRgb(0xE8, 0xE8, 0xE8);
inline constexpr QRgb kFrame = qRgb(0x00, 0x00, 0x00);

inline QPalette buttonPalette(QRgb face = kFace)
{
    QPalette palette;
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Light, kHighlight);
    palette.setColor(QPalette::Shadow, kFrame);
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

} // namespace quillet::test

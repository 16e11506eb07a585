#pragma once

#include <QPalette>

namespace quillet::test {

// The system colours the button tests pin. Each role has a value of its own, also apart
// from the fixed colours a button paints (white, clGray, black, the transparent olive), so
// a pixel tells which role painted it.
inline constexpr QRgb kFace = qRgb(0xC0, 0xC0, 0xC0);
inline constexpr QRgb kShadow = qRgb(0x70, 0x70, 0x70);
inline constexpr QRgb kHighlight = qRgb(0xE8, 0xE8, 0xE8);
inline constexpr QRgb kFrame = qRgb(0x20, 0x20, 0x20);
inline constexpr QRgb kText = qRgb(0x00, 0x00, 0x80);

inline QPalette buttonPalette(QRgb face = kFace)
{
    QPalette palette;
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Light, kHighlight);
    palette.setColor(QPalette::Shadow, kFrame);
    palette.setColor(QPalette::ButtonText, kText);
    return palette;
}

} // namespace quillet::test

#pragma once

#include <cstdint>

namespace quillet {

// A colour as the program stores it: 0x00BBGGRR, red in the low byte. A negative value
// -(n + 1) names the system colour with index n instead, resolved only when drawing.
using ColorValue = std::int32_t;

// Each is written so that it cannot overflow anywhere in its domain (index >= 0, value < 0):
// the most negative value gives the largest index rather than negating past the range.
constexpr ColorValue systemColorValue(int index) { return -index - 1; }
constexpr bool isSystemColor(ColorValue value) { return value < 0; }
constexpr int systemColorIndex(ColorValue value) { return -(value + 1); }

inline constexpr ColorValue clWindowFrame = systemColorValue(6);
inline constexpr ColorValue clBtnFace = systemColorValue(15);
inline constexpr ColorValue clBtnShadow = systemColorValue(16);
inline constexpr ColorValue clBtnHighlight = systemColorValue(20);

inline constexpr ColorValue clBlack = 0x00000000;
inline constexpr ColorValue clBlue = 0x00FF0000;
inline constexpr ColorValue clPurple = 0x00800080;
inline constexpr ColorValue clRed = 0x000000FF;
inline constexpr ColorValue clGray = 0x00808080;
inline constexpr ColorValue clOlive = 0x00008080;
inline constexpr ColorValue clWhite = 0x00FFFFFF;

} // namespace quillet

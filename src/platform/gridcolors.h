#pragma once

#include "colorvalue.h"

#include <array>

namespace quillet {

// The sixteen colours a colour role can take, in the order of the colour grid's cells
// (left to right, top row first). The page names exactly these colours.
inline constexpr std::array<ColorValue, 16> kGridColors = {
    0x00000000, // black
    0x00000080, // maroon
    0x00008000, // green
    0x00008080, // olive
    0x00800000, // navy
    0x00800080, // purple
    0x00808000, // teal
    0x00C0C0C0, // silver
    0x00808080, // gray
    0x000000FF, // red
    0x0000FF00, // lime
    0x0000FFFF, // yellow
    0x00FF0000, // blue
    0x00FF00FF, // fuchsia
    0x00FFFF00, // aqua
    0x00FFFFFF, // white
};

// The HTML name of each grid colour, in the order of kGridColors.
inline constexpr std::array<const char16_t *, 16> kGridColorNames = {
    u"black", u"maroon", u"green", u"olive",  u"navy", u"purple",  u"teal", u"silver",
    u"gray",  u"red",    u"lime",  u"yellow", u"blue", u"fuchsia", u"aqua", u"white",
};

} // namespace quillet

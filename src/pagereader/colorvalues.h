#pragma once

#include "platform/colorvalue.h"

#include <QStringView>

#include <optional>

namespace quillet {

// Set on a colour that is seen through (its alpha below one): it equals no grid colour.
inline constexpr ColorValue kTranslucent = 0x01000000;

// A colour value of a style sheet: a CSS colour keyword, #rgb, #rgba, #rrggbb, #rrggbbaa,
// rgb(), rgba(), hsl() or hsla(), in any case; nothing when the value is no colour, as a
// browser then passes the declaration over.
std::optional<ColorValue> parseCssColor(QStringView value);

// A colour attribute such as BGCOLOR, read as browsers read it: a colour keyword, #rgb,
// else the value's characters taken as hexadecimal digits three channels wide, so that
// nearly any text gives some colour; nothing for an empty value or "transparent".
std::optional<ColorValue> parseLegacyColor(QStringView value);

// The colour in a background shorthand such as "url(sky.png) #008080 no-repeat".
std::optional<ColorValue> colorOfBackground(QStringView shorthand);

} // namespace quillet

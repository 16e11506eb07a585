#pragma once

#include "platform/colorvalue.h"

#include <QString>

#include <array>
#include <optional>

namespace quillet {

// A colour attribute: one of the sixteen HTML colour names in any case, or six hex digits
// with or without "#", as 0x00BBGGRR.
std::optional<ColorValue> parseHtmlColor(const QString &value);

// A COORDS value of four integers separated by commas, blanks around each allowed.
std::optional<std::array<int, 4>> parseFourIntegers(const QString &value);

// A whole integer, blanks around it allowed.
std::optional<int> parseInteger(const QString &value);

} // namespace quillet

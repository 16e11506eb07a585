#pragma once

#include "colorvalue.h"

#include <QString>

namespace quillet {

// A colour as people read it: a grid colour by its HTML name with a capital, "Navy"; any
// other colour by its red, green and blue, "#1A2B3C".
QString colorName(ColorValue color);

} // namespace quillet

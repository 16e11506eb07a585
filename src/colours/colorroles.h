#pragma once

#include "map/pagecolors.h"

#include <QString>

namespace quillet {

// The caption that names a role as the current one: "Text", "Link", "Visited Link",
// "Active Link" or "Background Color".
QString roleCaption(ColorRole role);

} // namespace quillet

/*
 * Finds a colour's name by its position in the grid, so kGridColors and kGridColorNames must keep
 * the same order.
 */
#include "colornames.h"

#include "platform/gridcolors.h"

#include <algorithm>

namespace quillet {

QString GetColor(ColorValue value)
{
    const auto found = std::find(kGridColors.begin(), kGridColors.end(), value);
    if (found == kGridColors.end())
        return {};
    return QString::fromUtf16(kGridColorNames[found - kGridColors.begin()]);
}

} // namespace quillet

/*
 * Looks a colour up among the grid colours and falls back to hexadecimal digits.
 */
#include "colorname.h"

#include "gridcolors.h"

#include <algorithm>

namespace quillet {

QString colorName(ColorValue color)
{
    const auto found = std::find(kGridColors.begin(), kGridColors.end(), color);
    if (found == kGridColors.end()) {
        // Swaps the low and high bytes, since red is stored lowest: 0x003C2B1A becomes 0x1A2B3C.
        const int rgb = (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
        return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
    }
    QString name = QString::fromUtf16(kGridColorNames[size_t(found - kGridColors.begin())]);
    name[0] = name[0].toUpper();
    return name;
}

} // namespace quillet

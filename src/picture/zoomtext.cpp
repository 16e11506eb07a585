/*
 * Turns a zoom factor into percentage text, testing for a whole number after rounding, so 0.99999
 * gives "100 %".
 */
#include "zoomtext.h"

#include <cmath>

namespace quillet {

QString zoomText(double zoom)
{
    const double tenths = std::round(zoom * 1000) / 10;
    const bool whole = tenths == std::floor(tenths);
    return QStringLiteral("%1 %").arg(QString::number(tenths, 'f', whole ? 0 : 1));
}

} // namespace quillet

#pragma once

#include <QString>

namespace quillet {

// A zoom as the window shows it: its percentage to a tenth, without a needless ".0", and a
// space before the sign, as in "25 %", "66.7 %" and "1600 %".
QString zoomText(double zoom);

} // namespace quillet

#pragma once

#include "platform/colorvalue.h"

#include <QColor>

namespace quillet {

// The colour of system colour index n (0 to 24), taken from the application palette so the
// buttons follow the desktop's theme. Unknown indexes give black.
QColor systemColor(int index);

// A colour value as red, green and blue: system colours through systemColor, others by
// their bytes (the top byte is ignored).
QColor toQColor(ColorValue value);

} // namespace quillet

#pragma once

#include "platform/colorvalue.h"

#include <QString>

namespace quillet {

// The HTML name of one of the sixteen grid colours, in lower case. The whole value is
// compared, top byte included, so a system colour or any other value names nothing and
// gives an empty text.
QString GetColor(ColorValue value);

} // namespace quillet

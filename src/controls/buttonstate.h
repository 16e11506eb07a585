#pragma once

#include "platform/colorvalue.h"

class QBrush;

namespace quillet {

// State shared by all Win95-style buttons of the process, as the glyph cache is. A button
// calls registerButton when it is created (which also resets the glyph face colour to
// clBtnFace) and unregisterButton when destroyed; the latched pattern goes with the last one.
void registerButton();
void unregisterButton();

// The background given to opaque glyph images built from now on.
void setGlyphFaceColor(ColorValue color);
ColorValue glyphFaceColor();

// The dither of latched buttons, built at the first latched paint and then kept, so a later
// change of the button face colour does not reach it.
const QBrush &latchedPattern();

} // namespace quillet

/*
 * Keeps the button count, the glyph face colour and the latched brush as values shared by the
 * whole process.
 */
#include "buttonstate.h"

#include "facepainter.h"

#include <QBrush>

#include <optional>

namespace quillet {

namespace {

int s_buttonCount = 0;
ColorValue s_glyphFaceColor = clBtnFace;
std::optional<QBrush> s_latchedPattern;

} // namespace

void registerButton()
{
    ++s_buttonCount;
    s_glyphFaceColor = clBtnFace;
}

void unregisterButton()
{
    // A reference obtained from latchedPattern must not be kept beyond this reset; the next call
    // builds a new brush.
    if (--s_buttonCount == 0)
        s_latchedPattern.reset();
}

void setGlyphFaceColor(ColorValue color)
{
    s_glyphFaceColor = color;
}

ColorValue glyphFaceColor()
{
    return s_glyphFaceColor;
}

const QBrush &latchedPattern()
{
    if (!s_latchedPattern)
        s_latchedPattern.emplace(makeLatchedPattern());
    return *s_latchedPattern;
}

} // namespace quillet

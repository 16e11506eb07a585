#pragma once

#include "buttontypes.h"
#include "platform/colorvalue.h"

#include <QImage>
#include <QRect>

class QBrush;
class QPainter;

namespace quillet {

enum class Bevel { Raised, Sunken };

// Pressed and latched buttons are sunken, the others raised.
Bevel bevelOf(TButtonFace face);

// All rectangles here are half-open: right() + 1 and bottom() + 1 are excluded edges. Only
// whole design pixels are filled, so at a device pixel ratio of 2 each becomes a 2 x 2 block.

// Fills the columns left .. left + width - 1 of the rows top .. top + height - 1. A block
// without columns or rows draws nothing, where QPainter would fill a mirrored rectangle.
void fillBlock(QPainter &painter, int left, int top, int width, int height, const QBrush &brush);

// A one-pixel ring: left column and top row in topLeft, right column and bottom row in
// bottomRight, so the top-right and bottom-left corners take bottomRight.
void drawRing(QPainter &painter, const QRect &rect, ColorValue topLeft, ColorValue bottomRight);

// Fills the inside of outer (the button is outer shrunk by one on every side) with the face
// colour and draws the two bevel rings. Returns the content rectangle: the button itself
// when raised, the button moved one pixel down and right when sunken.
QRect paintFace(QPainter &painter, const QRect &outer, ColorValue face, Bevel bevel);

// The 8 x 8 dither of a latched button, with the button face colour resolved now.
QImage makeLatchedPattern();

// Fills rect with the pattern tiled from the painter's origin, then rings it in shadow and
// highlight.
void paintLatched(QPainter &painter, const QRect &rect, const QBrush &pattern);

// The colour of the last bottom-right ring line a face draws, which outlines the dog-ear.
ColorValue lastRingColor(TButtonFace face, ColorValue buttonColor);

// The triangle in the content's bottom-right corner: its corner four pixels in from the
// content's right and bottom edges, its legs ending at the button's size minus 8 + size.
void paintDogEar(QPainter &painter, const QRect &content, const QSize &button, int size,
                 ColorValue fill, ColorValue outline);

} // namespace quillet

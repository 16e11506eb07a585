#pragma once

#include "buttontypes.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillet {

struct GlyphPlacement {
    QPoint glyph;  // top-left corner of the glyph image
    QRect caption; // caption bounds
};

// Places glyph and caption in the content rectangle, both in button coordinates. A margin
// of -1 centres the pair, a spacing of -1 spreads them evenly. Divisions truncate toward
// zero, also for negative results when the pair does not fit.
GlyphPlacement placeGlyph(const QRect &content, const QSize &glyph, const QSize &caption,
                          TButtonLayout layout, int margin, int spacing);

} // namespace quillet

#pragma once

#include "areashapes.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Which pixels of the picture a shape holds, as a browser decides a click. A pixel is named
// by its top left point, the point a click lands on.

namespace quillet {

// The pixels an area may cover on a picture of this size: the picture itself. A picture of
// no size leaves the whole coordinate range.
QRect areaBounds(const QSize &picture);

// Whether a click on the pixel hits the shape as a browser decides it: the pixel's point is
// inside the shape or on its outline; a polygon's inside follows the even-odd rule; a
// rectangle's corners given in reverse are taken in order.
bool hitsShape(const AreaShape &shape, const QPoint &pixel);

// The smallest rectangle holding every pixel the shape can hit.
QRect pixelBounds(const AreaShape &shape);

// A run of pixels on one row, from first to last, both included.
struct PixelSpan {
    int first = 0;
    int last = 0;

    bool operator==(const PixelSpan &) const = default;
};

// The pixels of that row the shape hits (exactly those hitsShape takes), as runs from left
// to right that neither overlap nor touch.
QList<PixelSpan> rowSpans(const AreaShape &shape, int row);

} // namespace quillet

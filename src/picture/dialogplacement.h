#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillet {

// Where a box of this size opens beside the picture window's frame so that it covers none
// of the keepClear rectangles (in screen coordinates: the area it is about, the area's
// line in the entry list). It tries the right of the window, its left, below and above it,
// then inside the window beside the area itself, each moved onto the screen, and takes the
// first that covers nothing; where each covers something, the one that covers least.
QPoint dialogBeside(const QSize &dialog, const QRect &pictureFrame,
                    const QList<QRect> &keepClear, const QRect &screen);

} // namespace quillet

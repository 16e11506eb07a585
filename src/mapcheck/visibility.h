#pragma once

#include <QList>

namespace quillet {

// A rectangle of pixels, corners included, painted in one colour. Colours are numbered from
// 0, and a lower one lies over a higher one, as an earlier area takes a click from a later.
struct ColourBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int colour = 0;
};

// Which of the colours 0..colours-1 can be seen on some pixel once every box is painted,
// each pixel showing the lowest colour of the boxes over it. A sweep from top to bottom
// with a segment tree across, each node keeping the colours of the boxes that span it and
// the lowest unseen colour that shows below it: O(b log² b) for b boxes, never box by box.
QList<bool> visibleColours(const QList<ColourBox> &boxes, int colours);

} // namespace quillet

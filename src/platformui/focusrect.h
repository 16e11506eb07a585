#pragma once

class QPainter;
class QRect;

namespace quillet {

// The system's dotted focus rectangle on the edge pixels of rect: the pixels whose x + y is
// even are inverted, the others left as they are, so the mark shows on any colour. Each
// edge pixel is inverted once, also when rect is a single row or column. The painter's
// composition mode and brush origin are changed.
void drawFocusRect(QPainter &painter, const QRect &rect);

} // namespace quillet

#include "dialogplacement.h"

#include <algorithm>

namespace quillet {

namespace {

// The box's top left, moved as little as it takes to bring the box onto the screen; a box
// larger than the screen keeps its top left on it.
QPoint onScreen(const QPoint &topLeft, const QSize &size, const QRect &screen)
{
    const int x = std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

// The places beside a rectangle, in the order they are tried: right, left, below, above,
// each level with the rectangle's top or left edge.
QList<QPoint> besideRect(const QRect &rect, const QSize &size)
{
    return {
        {rect.right() + 1, rect.top()},
        {rect.left() - size.width(), rect.top()},
        {rect.left(), rect.bottom() + 1},
        {rect.left(), rect.top() - size.height()},
    };
}

qint64 coveredPixels(const QRect &box, const QList<QRect> &keepClear)
{
    qint64 covered = 0;
    for (const QRect &rect : keepClear) {
        const QRect common = box.intersected(rect);
        covered += qint64(common.width()) * common.height();
    }
    return covered;
}

} // namespace

QPoint dialogBeside(const QSize &dialog, const QRect &pictureFrame,
                    const QList<QRect> &keepClear, const QRect &screen)
{
    QList<QPoint> tries = besideRect(pictureFrame, dialog);
    if (!keepClear.isEmpty())
        tries += besideRect(keepClear.first(), dialog);
    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint &wanted : tries) {
        const QPoint place = onScreen(wanted, dialog, screen);
        const qint64 covered = coveredPixels(QRect(place, dialog), keepClear);
        if (covered == 0)
            return place;
        if (leastCovered < 0 || covered < leastCovered) {
            leastCovered = covered;
            best = place;
        }
    }
    return best;
}

} // namespace quillet

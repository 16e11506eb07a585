/*
 * Calculations on whole pixels that turn a free drag into a constrained one from their arguments
 * alone, keeping nothing between calls.
 */
#include "constraints.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillet {

QPoint squareCorner(const QPoint &anchor, const QPoint &pixel, const QRect &bounds, int step)
{
    const QPoint start(std::clamp(anchor.x(), bounds.left(), bounds.right()),
                       std::clamp(anchor.y(), bounds.top(), bounds.bottom()));
    const int signX = pixel.x() < start.x() ? -1 : 1;
    const int signY = pixel.y() < start.y() ? -1 : 1;
    const int roomX = signX > 0 ? bounds.right() - start.x() : start.x() - bounds.left();
    const int roomY = signY > 0 ? bounds.bottom() - start.y() : start.y() - bounds.top();
    const int wanted = std::max(std::abs(pixel.x() - start.x()), std::abs(pixel.y() - start.y()));
    // Dividing before multiplying drops the remainder: wanted 23, rooms 40 and 18 and step 5 give
    // 18 / 5 * 5 = 15. A step below 1 counts as 1, which also keeps the division from zero.
    const int side = std::min({wanted, roomX, roomY}) / std::max(step, 1) * std::max(step, 1);
    return start + QPoint(signX * side, signY * side);
}

QPoint angledPoint(const QPoint &from, const QPoint &pixel)
{
    static constexpr std::array<QPoint, 4> kDirections{QPoint(1, 0), QPoint(0, 1), QPoint(1, 1),
                                                       QPoint(1, -1)};
    const QPoint drag = pixel - from;
    QPoint best;
    qint64 bestDistance = -1;
    // Four directions cover all eight ways, as along may be negative. A drag of (10, 4) is 16 from
    // (10, 0) but 18 from (7, 7), so it becomes horizontal; a tie keeps the earlier direction.
    for (const QPoint &direction : kDirections) {
        const double along = double(QPoint::dotProduct(drag, direction))
                             / QPoint::dotProduct(direction, direction);
        const QPoint onLine = direction * int(std::lround(along));
        const QPoint off = drag - onLine;
        const qint64 distance = qint64(off.x()) * off.x() + qint64(off.y()) * off.y();
        if (bestDistance < 0 || distance < bestDistance) {
            best = onLine;
            bestDistance = distance;
        }
    }
    return from + best;
}

} // namespace quillet

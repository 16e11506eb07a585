#include "colorgridgeometry.h"

namespace quillet {

QRect gridCellRect(int index)
{
    const int column = index % kGridColumns;
    const int row = index / kGridColumns;
    return QRect(QPoint(column * kGridCellSize.width(), row * kGridCellSize.height()),
                 kGridCellSize);
}

int gridCellAt(QPoint point)
{
    if (!QRect(QPoint(0, 0), kGridSize).contains(point))
        return -1;
    return point.x() / kGridCellSize.width() + kGridColumns * (point.y() / kGridCellSize.height());
}

} // namespace quillet

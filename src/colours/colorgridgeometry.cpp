/*
 * Converts between a cell's index, its pixel rectangle and its neighbours, all by index = column +
 * 8 * row.
 */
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
    // Tested before dividing, since integer division rounds toward zero and x = -5 would otherwise
    // count as column 0.
    if (!QRect(QPoint(0, 0), kGridSize).contains(point))
        return -1;
    // Point (40, 30) gives 40 / 19 = 2 and 30 / 24 = 1, so cell 2 + 8 * 1 = 10.
    return point.x() / kGridCellSize.width() + kGridColumns * (point.y() / kGridCellSize.height());
}

int gridCellStepped(int cell, GridStep step)
{
    const int column = cell % kGridColumns;
    const int row = cell / kGridColumns;
    switch (step) {
    case GridStep::Left: return column > 0 ? cell - 1 : cell;
    case GridStep::Right: return column < kGridColumns - 1 ? cell + 1 : cell;
    case GridStep::Up: return row > 0 ? cell - kGridColumns : cell;
    case GridStep::Down: return row < kGridRows - 1 ? cell + kGridColumns : cell;
    }
    return cell;
}

} // namespace quillet

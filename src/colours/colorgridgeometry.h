#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillet {

// The colour grid's layout: two rows of eight cells, the index of a cell being its column
// (from the left) plus eight times its row (from the top).
inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 2;
inline constexpr QSize kGridCellSize(19, 24);
inline constexpr QSize kGridSize(kGridColumns * kGridCellSize.width(),
                                  kGridRows * kGridCellSize.height());

// The rectangle of cell index (0 to 15) in grid coordinates.
QRect gridCellRect(int index);

// The index of the cell under a point in grid coordinates, or -1 when the point lies off
// the grid.
int gridCellAt(QPoint point);

enum class GridStep { Left, Right, Up, Down };

// The cell next to cell in the step's direction; cell itself at the grid's edge, so the
// keyboard cursor stops there rather than wrapping round.
int gridCellStepped(int cell, GridStep step);

} // namespace quillet

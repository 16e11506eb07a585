#pragma once

#include <QItemSelection>
#include <QList>

class QAbstractItemModel;

// Selections of rows of a list kept as ranges, one a run of adjacent rows, so that a
// selection of many areas costs what its runs cost, not what its rows do.

namespace quillet {

// The rows (ascending) of the model's first column, one range a run.
QItemSelection selectionOfRows(const QAbstractItemModel &model, const QList<int> &rows);

// The rows the selection holds, ascending, each once, however its ranges overlap.
QList<int> rowsOfSelection(const QItemSelection &selection);

// How many rows the selection holds, counted from its ranges.
int rowCountOfSelection(const QItemSelection &selection);

} // namespace quillet

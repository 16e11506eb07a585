#pragma once

#include <QList>

namespace quillet {

// Where the order commands take the selected entries: one place towards the top or the
// bottom, or all the way.
enum class AreaOrder { Up, Down, ToTop, ToBottom };

// The list after the rows (sorted, each once) move: at position i stands the entry that was
// at the i-th value. Moving up, a selected row takes the place of the unselected row before
// it, and a run of selected rows at the top stays where it is; moving down likewise. The
// selected rows keep their own order. Gives the list as it was when nothing moves.
QList<int> reorderedRows(int count, const QList<int> &rows, AreaOrder order);

// The places the rows (sorted) took in such a list, ascending: where the moved entries went.
QList<int> placesOf(const QList<int> &order, const QList<int> &rows);

} // namespace quillet

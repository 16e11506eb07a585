/*
 * Works out a new order as a list of old row numbers without touching any entries. reorderedRows
 * starts from the unchanged order and shifts the selected rows in it; placesOf then reads from the
 * result where they ended up.
 */
#include "areaorder.h"

#include <algorithm>
#include <numeric>

namespace quillet {

namespace {

// Each selected row swaps with the unselected one before it, walking from the top, so a
// selected row only ever passes an unselected one.
void stepUp(QList<int> &order, const QList<bool> &selected)
{
    // With rows 1 and 2 of four selected, 0 1 2 3 becomes 1 0 2 3 and then 1 2 0 3.
    for (int i = 1; i < order.size(); ++i) {
        if (selected.at(order.at(i)) && !selected.at(order.at(i - 1)))
            std::swap(order[i], order[i - 1]);
    }
}

} // namespace

QList<int> reorderedRows(int count, const QList<int> &rows, AreaOrder order)
{
    QList<int> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    // Indexed by old row number, so each given row must lie between 0 and count - 1.
    QList<bool> selected(count, false);
    for (int row : rows)
        selected[row] = true;
    const auto isSelected = [&selected](int row) { return selected.at(row); };
    switch (order) {
    case AreaOrder::Up: stepUp(positions, selected); break;
    case AreaOrder::Down:
        // Down is Up on the reversed list: with row 1 of three selected, 2 1 0 becomes 1 2 0,
        // which reads 0 2 1 when turned back.
        std::reverse(positions.begin(), positions.end());
        stepUp(positions, selected);
        std::reverse(positions.begin(), positions.end());
        break;
    case AreaOrder::ToTop:
        // The partition has to be stable, or the rows on either side could lose their order.
        std::stable_partition(positions.begin(), positions.end(), isSelected);
        break;
    case AreaOrder::ToBottom:
        std::stable_partition(positions.begin(), positions.end(),
                              [&](int row) { return !isSelected(row); });
        break;
    }
    return positions;
}

QList<int> placesOf(const QList<int> &order, const QList<int> &rows)
{
    // The flags go by old row, the loop below by new place: the order 1 2 0 3 with rows 1 and 2
    // gives places 0 and 1.
    QList<bool> moved(order.size(), false);
    for (int row : rows)
        moved[row] = true;
    QList<int> places;
    for (int i = 0; i < order.size(); ++i) {
        if (moved.at(order.at(i)))
            places << i;
    }
    return places;
}

} // namespace quillet

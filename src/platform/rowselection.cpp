#include "rowselection.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <utility>

namespace quillet {

namespace {

// The selection's runs of rows, ascending, overlapping ones joined.
QList<std::pair<int, int>> runsOf(const QItemSelection &selection)
{
    QList<std::pair<int, int>> runs;
    runs.reserve(selection.size());
    for (const QItemSelectionRange &range : selection) {
        if (range.isValid())
            runs.emplace_back(range.top(), range.bottom());
    }
    std::sort(runs.begin(), runs.end());
    QList<std::pair<int, int>> joined;
    for (const auto &[top, bottom] : std::as_const(runs)) {
        if (!joined.isEmpty() && top <= joined.last().second + 1)
            joined.last().second = std::max(joined.last().second, bottom);
        else
            joined.emplace_back(top, bottom);
    }
    return joined;
}

} // namespace

QItemSelection selectionOfRows(const QAbstractItemModel &model, const QList<int> &rows)
{
    QItemSelection selection;
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start + 1;
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) + 1)
            ++end;
        selection.append(QItemSelectionRange(model.index(rows.at(start), 0),
                                             model.index(rows.at(end - 1), 0)));
        start = end;
    }
    return selection;
}

QList<int> rowsOfSelection(const QItemSelection &selection)
{
    QList<int> rows;
    for (const auto &[top, bottom] : runsOf(selection)) {
        for (int row = top; row <= bottom; ++row)
            rows << row;
    }
    return rows;
}

int rowCountOfSelection(const QItemSelection &selection)
{
    int count = 0;
    for (const auto &[top, bottom] : runsOf(selection))
        count += bottom - top + 1;
    return count;
}

} // namespace quillet

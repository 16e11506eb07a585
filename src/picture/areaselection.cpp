#include "areaselection.h"

#include <algorithm>

namespace quillet {

namespace {

QRect pixelsOf(const AreaRect &rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom));
}

} // namespace

QList<int> selectionAfterClick(const QList<int> &selected, std::optional<int> clicked,
                               Qt::KeyboardModifiers modifiers)
{
    if (!clicked)
        return selected;
    const bool inSelection = selected.contains(*clicked);
    QList<int> rows = selected;
    if (modifiers & Qt::ControlModifier) {
        if (inSelection)
            rows.removeAll(*clicked);
        else
            rows << *clicked;
    } else if (modifiers & Qt::ShiftModifier) {
        if (!inSelection)
            rows << *clicked;
    } else if (!inSelection) {
        rows = {*clicked};
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> areasWithin(const QList<std::optional<AreaRect>> &areas, const QRect &band)
{
    QList<int> rows;
    for (int i = 0; i < areas.size(); ++i) {
        if (areas.at(i) && band.contains(pixelsOf(*areas.at(i))))
            rows << i;
    }
    return rows;
}

std::optional<int> firstAreaOver(const QList<std::optional<AreaRect>> &areas, int index)
{
    if (index < 0 || index >= areas.size() || !areas.at(index))
        return std::nullopt;
    const QRect area = pixelsOf(*areas.at(index));
    for (int i = 0; i < index; ++i) {
        if (areas.at(i) && pixelsOf(*areas.at(i)).intersects(area))
            return i;
    }
    return std::nullopt;
}

} // namespace quillet

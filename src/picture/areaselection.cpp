/*
 * Works out which areas a click or a rubber band selects and which earlier area lies over a given
 * one. The functions take rows and shapes and return new values, keeping no state between calls.
 */
#include "areaselection.h"

#include "shapegeometry.h"
#include "shapeoutline.h"

#include <QPainterPath>

#include <algorithm>

namespace quillet {

namespace {

// Bounds that do not meet settle most pairs cheaply. A rectangle fills its bounds, so for two
// rectangles that test is the whole answer; other shapes need their outlines compared.
bool overlap(const AreaShape &a, const AreaShape &b)
{
    if (!pixelBounds(a).intersects(pixelBounds(b)))
        return false;
    if (std::holds_alternative<AreaRect>(a) && std::holds_alternative<AreaRect>(b))
        return true;
    return shapeOutline(a).intersects(shapeOutline(b));
}

} // namespace

QList<int> selectionAfterClick(const QList<int> &selected, std::optional<int> clicked,
                               Qt::KeyboardModifiers modifiers)
{
    if (!clicked)
        return selected;
    const bool inSelection = selected.contains(*clicked);
    QList<int> rows = selected;
    // Ctrl is tested first, so with Shift held too it still toggles.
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
    // An added row went to the end: {1, 4} with 2 becomes {1, 2, 4}.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> areasWithin(const QList<std::optional<AreaShape>> &areas, const QRect &band)
{
    QList<int> rows;
    for (int i = 0; i < areas.size(); ++i) {
        if (areas.at(i) && band.contains(pixelBounds(*areas.at(i))))
            rows << i;
    }
    return rows;
}

std::optional<int> firstAreaOver(const QList<std::optional<AreaShape>> &areas, int index)
{
    if (index < 0 || index >= areas.size() || !areas.at(index))
        return std::nullopt;
    for (int i = 0; i < index; ++i) {
        if (areas.at(i) && overlap(*areas.at(i), *areas.at(index)))
            return i;
    }
    return std::nullopt;
}

} // namespace quillet

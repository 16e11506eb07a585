#pragma once

#include "map/areashapes.h"

#include <QList>
#include <QRect>
#include <Qt>

#include <optional>

namespace quillet {

// The rows selected after a click on the picture, given the rows selected before and the
// area clicked (none for an empty place). A plain click on an area selects it alone, or
// keeps the selection when the area is in it already, so that a drag moves all of them;
// Shift adds the area and Ctrl adds or removes it; a click on an empty place keeps the
// selection. The rows come out in list order.
QList<int> selectionAfterClick(const QList<int> &selected, std::optional<int> clicked,
                               Qt::KeyboardModifiers modifiers);

// The rows whose areas lie wholly inside the band, a rectangle of picture pixels; an entry
// without an area is never in it.
QList<int> areasWithin(const QList<std::optional<AreaShape>> &areas, const QRect &band);

// The first earlier area that lies partly over the area at index: rectangles that share a
// pixel, other shapes whose insides meet. The browser takes the earlier one there.
std::optional<int> firstAreaOver(const QList<std::optional<AreaShape>> &areas, int index);

} // namespace quillet

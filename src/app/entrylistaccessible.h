#pragma once

class QItemSelection;

namespace quillet {

class EntryListView;

// What screen readers and UI automation see of the entry list: a list named by the list's
// accessible name, with one item per row named by the row's line, selectable and focused
// as the row is. It is also a table of one column, as Qt's own lists are, which tells the
// tools not to walk every item of a long list. An item is made only when a tool asks for
// its row, so a list of a hundred thousand rows costs what is read of it; an item follows
// its row when rows before it come or go, and is deleted with its row.

// Lets QAccessible answer for entry lists; each list calls it when it is created, and it
// installs its factory only once.
void installEntryListAccessibility();

// Tells the accessibility tools that the row became the current one: while the list has
// the focus, the row's item takes it.
void notifyCurrentRow(EntryListView *list, int row);

// Tells them which rows' items became selected and which stopped being so.
void notifySelectionChanged(EntryListView *list, const QItemSelection &selected,
                            const QItemSelection &deselected);

} // namespace quillet

#pragma once

namespace quillet {

// Qt's own list items report their list's current item as focused even while another
// control has the keyboard, so a screen reader would find two items focused at once. The
// panel's directory and file lists are read as the entry list is instead: an item is
// focused only while its list has the keyboard. The lists install this themselves; it
// installs its factory once.
void installPanelListAccessibility();

} // namespace quillet

#pragma once

namespace quillet {

// On this platform Qt names a combo box by its current text and leaves its purpose to a
// label's relation. The panel's drive and mask boxes have no label, so a screen reader
// names them by their accessible name instead, their text being their value. The boxes
// install this themselves; it installs its factory once.
void installPanelComboAccessibility();

} // namespace quillet

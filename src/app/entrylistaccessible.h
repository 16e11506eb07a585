#pragma once

namespace quillet {

// Lets QAccessible answer for entry lists with a list of one item per row, named by the
// row's line; each list calls it when it is created, and it installs its factory only once.
void installEntryListAccessibility();

} // namespace quillet

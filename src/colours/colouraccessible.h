#pragma once

class QWidget;

namespace quillet {

// What screen readers and UI automation see of the colour controls:
// - the colour grid, a table of two rows of eight cells named "Colors". Each cell is named
//   by its colour and the roles holding it, "Navy, Text, Link": the roles that the role
//   labels and the sample beside the grid (children of the grid's parent) show in that
//   colour, the labels first. The keyboard cursor's cell is focused while the grid has the
//   focus, and pressing a cell picks it.
// - each role label and the sample, a button named by its role and colour,
//   "Background: White", pressed as a click presses it.
// A name set with setAccessibleName comes first.

// Lets QAccessible answer for the colour controls; each of them calls it when it is
// created, and it installs its factory only once.
void installColourAccessibility();

// Tells the accessibility tools that the control's name changed with its caption or colour.
void notifyNameChanged(QWidget *control);

} // namespace quillet

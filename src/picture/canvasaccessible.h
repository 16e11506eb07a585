#pragma once

class QItemSelection;

namespace quillet {

class PictureCanvas;

// Lets accessibility tools read the picture canvas as a screen reader user needs it: a
// canvas named "Picture" whose children are the map's areas, one per entry of the map
// document, each named by its number, shape and coordinates and what it says or links to,
// selectable, selected as the entry is, and placed where it stands on the screen. The
// canvas installs this itself; it installs its factory once.
void installCanvasAccessibility();

// Tells accessibility tools which areas were selected and deselected, and which one has the
// keyboard while the canvas has the focus.
void announceAreaSelection(PictureCanvas *canvas, const QItemSelection &selected,
                           const QItemSelection &deselected);

} // namespace quillet

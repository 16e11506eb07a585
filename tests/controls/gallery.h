#pragma once

#include <QImage>
#include <QPoint>

namespace quillet::test {

// Every look of the buttons in one picture, in the application palette. Columns: up,
// pressed, latched, disabled. Rows: a 27 x 27 toggle with a glyph, a 153 x 27 push button
// with glyph and caption, the same push button holding the focus (not when disabled). Both
// buttons show the dog-ear. Needs a QApplication whose windows can become active.
QImage renderGallery();

// The top-left corner of a button's tile in the gallery.
QPoint galleryTile(int column, int row);

} // namespace quillet::test

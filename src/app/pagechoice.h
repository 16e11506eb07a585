#pragma once

#include "map/pagesettings.h"

class QMenu;
class QWidget;

namespace quillet {

class MapDocument;

// Which kind of page Generate writes is the document's, and is remembered between runs:
// the classic page, or the HTML5 page with or without a map that scales with the picture.

// A new map's settings, with the kind and scaling the last run left.
PageSettings rememberedPageSettings();

// From now on the document's kind and scaling are remembered whenever they change.
void rememberPageKind(const MapDocument &document);

// The "Page" menu: "Classic page", "HTML5 page" and "Scale the map with the picture",
// following the document and changing it, each choice one undo step.
QMenu *createPageMenu(MapDocument &document, QWidget *parent);

} // namespace quillet

#pragma once

#include "map/areageometry.h"

class QWidget;

namespace quillet {

class AreaPropertiesDialog;
class Dialogs;
class MapDocument;

// The "Area properties" box made for one area of the document, not yet shown: the caller
// places it and opens it. Accepted, it makes its changes one step of the document; either
// way it deletes itself once closed. Its fields follow the document's settings, and a picked
// link is written relative to the page's folder.

// For the entry at index, which keeps its place in the list.
AreaPropertiesDialog *areaPropertiesBox(MapDocument &document, Dialogs &dialogs, int index,
                                        QWidget *parent);

// For an area just drawn: the box proposes what Add's prompts would, and OK adds the area
// at the end of the map; Cancel adds nothing.
AreaPropertiesDialog *newAreaPropertiesBox(MapDocument &document, Dialogs &dialogs,
                                           const AreaGeometry &geometry, QWidget *parent);

} // namespace quillet

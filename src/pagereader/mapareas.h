#pragma once

#include "htmltree.h"
#include "pagereader.h"

namespace quillet {

// The rectangles of the map element at index map, with their text links, and what is left
// out of them.
struct MapAreas {
    QList<ReadArea> areas;
    LeftOut leftOut;
    bool hasTextLinkRow = false;
};

MapAreas readMapAreas(const HtmlTree &tree, qsizetype map);

} // namespace quillet

#pragma once

#include "htmltree.h"
#include "pagereader.h"

namespace quillet {

// The areas of the map element at index map, with their text links.
struct MapAreas {
    QList<ReadArea> areas;
    bool hasTextLinkRow = false;
};

MapAreas readMapAreas(const HtmlTree &tree, qsizetype map);

} // namespace quillet

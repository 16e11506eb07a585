#pragma once

#include "htmltree.h"
#include "pagereader.h"

namespace quillet {

// The areas of the map element at index map, with their text links.
struct MapAreas {
    QList<ReadArea> areas;
    QList<AreaSource> sources; // each area's tag, as UTF-8 offsets, with its ALT and TITLE
    bool hasTextLinkRow = false;
};

MapAreas readMapAreas(const HtmlTree &tree, qsizetype map);

} // namespace quillet

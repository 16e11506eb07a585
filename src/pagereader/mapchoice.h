#pragma once

#include "htmltree.h"

#include <optional>

namespace quillet {

// The element indices of the page's map and of the picture that shows it.
struct MapChoice {
    qsizetype map = -1;
    std::optional<qsizetype> image;
    // The picture's USEMAP names the map without the "#" that today's browsers need.
    bool usemapWithoutHash = false;
};

// The MAP that the first IMG with a USEMAP names (by the part after the first "#", or by
// the whole of a USEMAP without one, as older browsers took it: the first MAP with that NAME
// or ID), when it has areas; else the first MAP with areas; else the map the picture names,
// empty as it is. The picture is the IMG that names the chosen map, else the first IMG.
std::optional<MapChoice> chooseMap(const HtmlTree &tree);

} // namespace quillet

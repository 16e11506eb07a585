#pragma once

#include "finding.h"
#include "map/areaentry.h"
#include "map/pagesettings.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillet {

// Everything the map check looks at: the map, its page and the files around it.
struct MapCheckInput {
    QList<AreaEntry> entries;
    // The page's kind, its map's name, its file and folder (outputFileName, pageFolder),
    // its picture (picturePath) and whether it names that by its whole path (RetainPath).
    PageSettings settings;
    QSize pictureSize; // the picture's natural size; empty when it could not be read
    // The ids (and anchor names) of the page, when the page itself is known; links within
    // the page are checked against them only then.
    std::optional<QStringList> pageIds = {};
    QStringList otherMapNames = {}; // the names of the page's other maps
};

// What the check found.
struct MapCheck {
    // The page's own findings first, then each area's in the order of the areas.
    QList<Finding> findings;
    // References that name a scheme, a server or the site's root, which are not looked for.
    int linksNotLookedFor = 0;
};

// Everything in the map that would not work once the page is written, decided as a
// browser decides it, so that a map that works has no finding:
// - missing-picture: the page has no picture, or its picture is not where the page looks
//   (in the page's folder, or at its whole path while RetainPath is on);
// - map-name: the name the page gives the map is empty or holds a blank, or another map
//   of the page has it;
// - empty-area: incomplete coordinates, a rectangle of no width or height, a circle of
//   radius 0, a polygon of fewer than three different points or with them on one line;
// - same-area: the shape and numbers of an earlier area;
// - outside-picture: wholly or partly outside the picture (only when its size is known);
//   a circle's or polygon's sentence says how much, counted on the picture's pixels;
// - hidden-area: every pixel of it on the picture goes to earlier areas, which the
//   sentence names, or it comes after a default area;
// - missing-link: a relative link to a file not found from the page's folder (its query
//   and fragment off, its escapes decoded), or to an id that the page, when known, lacks;
// - frame-name: a target starting with "_" other than _blank, _self, _parent and _top;
// - area-alt: a linked area of an HTML5 page whose alt and title are both empty.
// And one piece of advice, though the page works: long-title, a title (the one the title
// prompt proposes) of more than 70 characters, which search results and tabs cut.
// An area that is empty or the same as an earlier one is not looked at further. Time grows
// as n log² n with the areas' rows for n areas; no two areas are compared pair by pair.
// Needs no display: a core application (or none) is enough.
MapCheck checkMap(const MapCheckInput &input);

// "3 links that name a scheme, a server or the site's root were not looked for.", or
// empty for none.
QString linksNotLookedForSentence(int count);

} // namespace quillet

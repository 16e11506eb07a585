#pragma once

#include "page/pageinput.h"
#include "platform/colorvalue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quillet {

// One rectangle of the map, as the page has it.
struct ReadArea {
    QString coordinates;          // COORDS as written, its entities decoded
    std::array<int, 4> rect{};    // left, top, right, bottom, each 0 to 999
    std::optional<QString> href;
    std::optional<QString> target;
    // The status-bar text: from the program's writeit('...') script, else, as HTML5 pages
    // and other tools write it, from TITLE, else ALT.
    std::optional<QString> statusText;
    bool statusFromScript = false;
    // The link of this area in the row of text links: its text as written between "[" and
    // "]", markup and entities as they stand, or in a list of links (a NAV after the map)
    // its text as shown; and the anchor's Target.
    std::optional<QString> linkText;
    std::optional<QString> linkTarget;

    bool operator==(const ReadArea &) const = default;
};

// The areas of the map that are not read as rectangles.
struct LeftOut {
    int otherShapes = 0;        // circle, poly, default and any other shape
    QStringList shapeNames;     // their distinct names in lower case, in order of first use
    int withoutCoordinates = 0; // rectangles whose COORDS are not four integers
    int outOfRange = 0;         // rectangles with a coordinate below 0 or above 999

    bool operator==(const LeftOut &) const = default;
};

struct ReadPage {
    PageKind kind = PageKind::Classic; // HTML5 when the page begins with <!DOCTYPE html>
    bool scaleWithPicture = false;     // it has the script that scales the map
    QString title; // classic: as written between <TITLE> and </TITLE>; HTML5: as shown
    bool centred = false; // inside CENTER, or the body's text centred by the page's style
    std::optional<QString> imageSource; // classic: SRC as written; HTML5: the file its URL names
    std::optional<int> border; // the width of its BORDER, or of the border its style gives
    QString mapName;
    QList<ReadArea> areas; // in document order
    LeftOut leftOut;
    bool hasTextLinkRow = false;
    std::optional<ColorValue> background, text, link, visitedLink, activeLink;

    bool operator==(const ReadPage &) const = default;
};

// Reads the picture's image map from the text of a page. The map is the one the first IMG
// with a USEMAP names (by NAME, else ID) when it has areas, else the first MAP with areas.
// The i-th anchor of the row of text links the program writes after the map belongs to the
// map's i-th AREA; in a NAV after the map, the links belong to the areas in order, a link
// whose HREF or TARGET is not the next area's passed over. Colours, centring and the border
// come from BODY and IMG attributes, the page's style overriding them as in a browser.
// Throws Error "No image map with areas found in <fileName>." when there is no such map.
ReadPage readPage(const QString &html, const QString &fileName);

// Reads the page in the file at path. Its bytes are text in the encoding of their byte
// order mark, else in UTF-8 when they are valid UTF-8, else in the character set a META
// element names, else in Latin-1.
// Throws Error "Cannot open file <file>" when it cannot be read, "<file> is too large to be
// a page" beyond 16 MiB, or as readPage; <file> is the path in native separators.
ReadPage readPageFile(const QString &path);

} // namespace quillet

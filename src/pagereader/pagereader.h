#pragma once

#include "page/pageinput.h"
#include "platform/colorvalue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quillet {

// Where a piece of a page stands in its decoded text, in UTF-16 offsets; empty when it
// is not in the text as written.
struct SourceSpan {
    qsizetype begin = 0;
    qsizetype end = 0;

    bool isEmpty() const { return end <= begin; }
    bool operator==(const SourceSpan &) const = default;
};

// An area as written: its start tag, and its ALT and TITLE kept apart.
struct AreaSource {
    SourceSpan tag;
    std::optional<QString> alt;
    std::optional<QString> title;

    bool operator==(const AreaSource &) const = default;
};

// Where the map and its picture stand in the page's text, for a page read whole, and what
// of them the map's terms leave out.
struct SourcePlaces {
    SourceSpan map;      // from the MAP's "<" to past its end tag, or to its last content
    SourceSpan mapTag;   // the MAP's start tag
    SourceSpan picture;  // the picture's start tag
    SourceSpan body;     // the BODY's start tag
    QList<SourceSpan> usemapTags; // the start tags whose USEMAP names the map
    QList<AreaSource> areas;      // one for each of ReadPage::areas
    std::optional<QString> pictureAlt;
    // Every ID of the page and NAME of its anchors: what a link's fragment can lead to.
    QStringList ids;
    QStringList otherMapNames; // the NAME, else the ID, of each other MAP of the page

    bool operator==(const SourcePlaces &) const = default;
};

// The shape keyword of an area, as a browser takes its SHAPE.
enum class ShapeKeyword { Rectangle, Circle, Polygon, Default };

// One area of the map, as the page has it.
struct ReadArea {
    ShapeKeyword shape = ShapeKeyword::Rectangle;
    QString coordinates;   // COORDS as written, its entities decoded
    QList<double> numbers; // COORDS read as a browser reads a list of numbers
    std::optional<QString> href; // none: the area links nowhere, with NOHREF or without
    std::optional<QString> target;
    // The status-bar text: from the status-bar script of the mouse-over, the program's own
    // or one that sets window.status, else from TITLE, else ALT, as HTML5 pages and other
    // tools write it. An empty TITLE gives way to ALT.
    std::optional<QString> statusText;
    bool statusFromScript = false;
    // The link of this area in the row of text links: its text as written between "[" and
    // "]", markup and entities as they stand, or in a list of links (a NAV after the map)
    // its text as shown; and the anchor's Target.
    std::optional<QString> linkText;
    std::optional<QString> linkTarget;

    bool operator==(const ReadArea &) const = default;
};

struct ReadPage {
    PageKind kind = PageKind::Classic; // HTML5 when the page begins with <!DOCTYPE html>
    bool scaleWithPicture = false;     // it has the script that scales the map
    // Classic: as written between <TITLE> and </TITLE>; HTML5: as shown. Either way on one
    // line, as a browser shows it: blanks and line breaks around a line break become one
    // blank, and at its ends they go.
    QString title;
    bool centred = false; // inside CENTER, or the body's text centred by the page's style
    std::optional<QString> imageSource; // SRC as written
    std::optional<QString> imageAlt;    // the picture's ALT
    std::optional<int> border; // the width of its BORDER, or of the border its style gives
    QString mapName; // NAME, else ID
    // The picture's USEMAP names the map without its "#", so today's browsers use no map.
    bool usemapWithoutHash = false;
    QList<ReadArea> areas; // every AREA of the map, in document order
    bool hasTextLinkRow = false;
    // Each a colour as a browser reads it (see colorvalues.h), which may be none of the grid.
    std::optional<ColorValue> background, text, link, visitedLink, activeLink;
    // The page nests deeper than a whole parse can take in good time, so its tags were read
    // one after another, each element that holds no part of the map passed over.
    bool readTagByTag = false;

    bool operator==(const ReadPage &) const = default;
};

// Reads the picture's image map from the text of a page, as a browser reads it. The map is
// the one the first IMG with a USEMAP names, by the part after its first "#" (or the whole
// USEMAP without one), against the NAME or ID of the first MAP that has it, when it has
// areas; else the first MAP with areas; else the map the picture names, without areas. In
// the row of text links the program writes after the map (or a list of links in
// a NAV after it), each area takes the first link not yet taken that has its HREF.
// Colours, centring and the border come from BODY and IMG attributes, the page's style
// overriding them as in a browser.
// Throws Error "No image map with areas found in <fileName>" when there is no such map, and
// "<fileName> has more areas than the 100,000 a map can hold" beyond that.
// With places, also says where the map, its areas and the picture stand in the text, and
// what ids and other maps the page has, for a
// page read whole; a page read tag by tag leaves it empty.
ReadPage readPage(const QString &html, const QString &fileName,
                  std::optional<SourcePlaces> *places = nullptr);

// Reads the page as readPage reads one that nests too deeply, its tags one after another
// whatever its depth: the same page as readPage gives, but for readTagByTag.
ReadPage readPageTagByTag(const QString &html, const QString &fileName);

// Reads the page in the file at path, its bytes decoded as a browser decodes them: by their
// byte order mark, else by the character set the page declares in a META, else as UTF-8
// when they are valid UTF-8, else as windows-1252.
// Throws Error "Cannot open file <file>" when it cannot be read, "<file> is too large to be
// a page" beyond 16 MiB, or as readPage; <file> is the path in native separators.
ReadPage readPageFile(const QString &path);

// The bytes of the page in the file at path, refused as readPageFile refuses them.
QByteArray readPageBytes(const QString &path);

} // namespace quillet

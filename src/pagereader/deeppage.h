#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quillet {

// What one pass over the tags of a page finds, without parsing it.
struct PageScan {
    // The page nests its elements deeper (as the parser nests them: "<div/>" opens a div),
    // gives one element more attributes, repeats HTML and BODY tags or opens anchors inside
    // anchors more often, than the parser takes in good time.
    bool needsTagByTag = false;
    qsizetype areaTags = 0; // AREA start tags anywhere in the page
};

PageScan scanPage(QByteArrayView utf8);

// The page as the parser takes it in time proportional to its length: every tag, text and
// comment as written, but for what lies too deep. An element opened inside more than a
// few hundred others is passed over with its end tag, and so is one of those the map is
// read from (BODY, TITLE, STYLE, SCRIPT, CENTER, IMG, MAP, AREA, P, BR, NAV, A) or a
// formatting element open in more than a few of its own kind; past a few anchors opened
// right inside others, each is closed before the next; a tag of very many
// attributes keeps only those that are read, and past a few repeated HTML and BODY tags
// only those that add such an attribute go in. A tag the file ends inside goes. So a page
// of ordinary depth reads as it stands, and one of any depth keeps its map.
QByteArray shallowPage(QByteArrayView utf8);

} // namespace quillet

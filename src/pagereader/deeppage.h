#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quillet {

// What one pass over the tags of a page finds, without parsing it.
struct PageScan {
    // The page nests its elements deeper, or gives one element more attributes, than the
    // parser takes in good time (its time grows with the square of either).
    bool needsTagByTag = false;
    qsizetype areaTags = 0; // AREA start tags anywhere in the page
};

PageScan scanPage(QByteArrayView utf8);

// The page with only what its map is read from: its DOCTYPE, the BODY, TITLE, STYLE and
// SCRIPT elements, CENTER, IMG, MAP, AREA, the paragraphs, line breaks, NAVs and anchors,
// each with the attributes that are read, and the text, with the markup inside anchors as
// written. Every other element is passed over, and so is each kept element nested in more
// than a few of its own kind, so the result parses in time proportional to its length.
QByteArray shallowPage(QByteArrayView utf8);

} // namespace quillet

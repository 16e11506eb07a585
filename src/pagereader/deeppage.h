#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quillet {

// Whether the page nests its elements deeper, or gives one element more attributes, than
// the parser takes in good time (its time grows with the square of either). Counted in
// one pass over the tags, without parsing.
bool needsTagByTag(QByteArrayView utf8);

// The page with only what its map is read from: its DOCTYPE, the BODY, TITLE, STYLE and
// SCRIPT elements, CENTER, IMG, MAP, AREA, the paragraphs, line breaks, NAVs and anchors,
// each with the attributes that are read, and the text, with the markup inside anchors as
// written. Every other element is passed over, so the result nests no deeper than a few
// levels and parses in time proportional to its length.
QByteArray shallowPage(QByteArrayView utf8);

} // namespace quillet

#pragma once

#include "map/areaentry.h"

#include <QList>
#include <QString>

namespace quillet {

// An entry as the classic page writes it. Attribute values are escaped (see
// platform/htmlescape.h); the reference is a URL and goes in as typed but for its control
// characters, which become %XX escapes as on the HTML5 page; the link text is element
// content and goes in as typed but for its line breaks, which become blanks. A NUL in any
// value is written as U+FFFD. Neither line holds a CR or LF whatever the answers, and lines
// are never cut, however long.

// The AREA line: its coordinates and reference, the status-bar handlers when it has a
// description and its target when it names a frame. An area that links nowhere has NOHREF
// in place of its reference, and no target.
QString classicAreaLine(const AreaEntry &entry);

// The anchor of the row of text links. Its target follows the toggle the entry was added
// under, not the answer: a frame named "#" is still a target. An area that links nowhere
// has no anchor (nothing).
std::optional<QString> classicTextLink(const AreaEntry &entry);

// The AREA lines of the entries in order, each ended by CR LF: areas as HTML, for the
// clipboard.
QString classicAreaLines(const QList<AreaEntry> &entries);

} // namespace quillet

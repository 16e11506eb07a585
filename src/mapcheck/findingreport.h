#pragma once

#include "finding.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quillet {

// A finding in a page on disk: the page as it was named, and the line of the page where its
// area stands (for a finding about the page itself, its map); 0 where that is not known.
struct PageFinding {
    QString file;
    int line = 0;
    Finding finding;
};

// The finding as editors jump to it: "page.html:12: area 3: <sentence>"; without a line
// known, "page.html: area 3: <sentence>"; a finding about the page itself has no area.
QString findingLine(const PageFinding &finding);

// One JSON array holding an object for each finding, in order:
// {"file", "line", "area", "code", "message"}, where line and area are null when unknown
// or for a finding about the page itself.
QByteArray findingsJson(const QList<PageFinding> &findings);

} // namespace quillet

#pragma once

#include "map/areaentry.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace quillet {

// An entry's lines in the classic page (see classicarea.h) as the page file holds them:
// in UTF-8, each ended by CR LF.
struct ClassicAreaBytes {
    QByteArray areaLine;
    std::optional<QByteArray> textLink;
    // Whether each is ASCII alone, which the page's head has to know.
    bool areaLineAscii = true;
    bool textLinkAscii = true;

    bool operator==(const ClassicAreaBytes &) const = default;
};

ClassicAreaBytes classicAreaBytes(const AreaEntry &entry);

// Those of each entry, in order.
QList<ClassicAreaBytes> classicAreasOf(const QList<AreaEntry> &entries);

} // namespace quillet

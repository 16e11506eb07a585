#pragma once

#include "map/areaentry.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillet {

// What a paste brings: the areas the map takes and, when some could not be taken, the
// sentence that counts them ("1 area without coordinates was left out.").
struct PastedAreas {
    QList<AreaEntry> entries;
    std::optional<QString> leftOut;
};

// The areas in HTML text from the clipboard, read as Load from file reads a page: a page's
// source, its map alone, or area elements without a map around them. Links are read against
// pageFolder as a page's are.
// Throws Error "No image map with areas found in the clipboard." when it holds none.
PastedAreas pastedAreas(const QString &text, const QString &pageFolder);

} // namespace quillet

#pragma once

#include "map/areaentry.h"

#include <QList>
#include <QString>

namespace quillet {

// The areas in HTML text from the clipboard, read as Load from file reads a page: a page's
// source, its map alone, or area elements without a map around them. Links are read against
// pageFolder as a page's are.
// Throws Error "No image map with areas found in the clipboard." when it holds none.
QList<AreaEntry> pastedAreas(const QString &text, const QString &pageFolder);

} // namespace quillet

#pragma once

#include "commandio.h"

#include <QStringList>

namespace quillet {

// quillet convert IN --to KIND [-o OUT]: the map of any page or map file written as any
// kind of page or map file.
ExitStatus convertCommand(const QStringList &arguments, CommandStreams &streams);

// quillet export PAGE --format json|ncsa|cern|map [-o OUT]: a page's map as a map file.
ExitStatus exportCommand(const QStringList &arguments, CommandStreams &streams);

} // namespace quillet

#pragma once

#include "commandio.h"

#include <QStringList>

namespace quillet {

// quillet update PAGE --map FILE: the map of FILE, in any format that reads, put into PAGE
// as Generate puts the map into a loaded page, every other byte kept. A page the map
// leaves as it was is not written.
ExitStatus updateCommand(const QStringList &arguments, CommandStreams &streams);

} // namespace quillet

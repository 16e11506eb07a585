#pragma once

#include "commandio.h"

#include <QStringList>

namespace quillet {

// quillet check PAGE… [--json]: the map check of each page, read as Load from file reads
// it, one line for each finding ("page.html:LINE: area N: sentence"), or one JSON array.
// Ends with ExitStatus::Findings when there is a finding, FileFailure when a page cannot
// be read (the other pages are checked all the same).
ExitStatus checkCommand(const QStringList &arguments, CommandStreams &streams);

} // namespace quillet

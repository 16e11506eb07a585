#pragma once

#include "commandio.h"

#include <QStringList>

namespace quillet {

// quillet check [--json] PAGE…: reads each page as Load does and says what would not work
// in it, one line a finding ("page.html:12: area 3: <sentence>"), or with --json one JSON
// array of them all. Ends with Findings when there is one, FileFailure when a page could
// not be read (each such page said on standard error, the others checked), else Success.
ExitStatus checkCommand(const QStringList &arguments, CommandStreams &streams);

} // namespace quillet

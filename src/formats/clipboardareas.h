#pragma once

#include "pagereader/pastedareas.h"

#include <QString>

namespace quillet {

// The areas in text from the clipboard: a JSON, NCSA or CERN map read by its format, and
// anything else as HTML (see pastedAreas), links read against pageFolder.
// Throws Error when the text holds no map, or a map file that cannot be read.
PastedAreas clipboardAreas(const QString &text, const QString &pageFolder);

} // namespace quillet

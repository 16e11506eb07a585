#pragma once

#include "commandio.h"

#include "formats/mapformat.h"

#include <QByteArray>
#include <QString>

namespace quillet {

// The bytes of the file at path, or of standard input for "-". Throws CommandFailure with
// ExitStatus::FileFailure when it cannot be read, is not a regular file, or is larger than
// a page can be.
QByteArray readInput(const QString &path, CommandStreams &streams);

// The map in the file at path (or standard input for "-"), in whichever format reads it.
// Throws CommandFailure with ExitStatus::FileFailure when no format holds a map there.
FormatMap readMapFile(const QString &path, CommandStreams &streams);

// Puts bytes into the file at path, replacing it whole, or onto standard output when path
// is empty. Throws CommandFailure with ExitStatus::FileFailure when they cannot be written.
void writeOutput(const QByteArray &bytes, const QString &path, CommandStreams &streams);

// The name a message gives the file at path: "standard input" for "-".
QString shownName(const QString &path);

} // namespace quillet

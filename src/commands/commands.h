#pragma once

#include "commandio.h"

#include <QStringList>

namespace quillet {

// The names of the commands, in the order help lists them.
QStringList commandNames();

// Whether an argument names a command, which runs without a window (see runCommand).
bool isCommandName(const QString &argument);

// Runs the command that arguments name: the program's name first, the command's name
// second, then its own options and files. A failure is one line on streams.err,
// "quillet: <file>: <sentence>"; needs a core application and nothing of the window
// system.
ExitStatus runCommand(const QStringList &arguments, CommandStreams &streams);

} // namespace quillet

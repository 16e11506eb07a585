#pragma once

#include <QString>

class QIODevice;

namespace quillet {

// How a command ends: the program's exit status.
enum class ExitStatus {
    Success = 0,
    Findings = 1,    // a check found something to say
    Usage = 2,       // the command line asks for what no command does
    FileFailure = 3, // a file could not be read or written
};

// The standard streams a command reads and writes, so that tests can give it buffers.
struct CommandStreams {
    QIODevice &in;
    QIODevice &out;
    QIODevice &err;
};

// What ends a command early: its status and the one line that says why, about file when
// it names one.
struct CommandFailure {
    ExitStatus status;
    QString file;
    QString message;
};

// The failure as standard error says it: "quillet: <file>: <sentence>", or without a file
// "quillet: <sentence>", and a line break.
QString failureLine(const CommandFailure &failure);

} // namespace quillet

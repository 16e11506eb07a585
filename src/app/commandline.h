#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillet {

// What the command line asks for: to print a text and end (help, the version, or a
// mistake, with the status to end with), or to start the window, with the file it names.
struct CommandLine {
    std::optional<int> exitStatus; // set when the program ends at once
    QString text;                  // what it prints then: to standard output on status 0
    QString file;                  // the file to open, empty for none
};

// The arguments without the options Qt's application object takes for itself (-platform,
// -style and the like, with their values), so that they can be read before there is one.
QStringList withoutToolkitOptions(const QStringList &arguments);

// Reads the program's arguments, the program's name first. Needs no application object, so
// that --help and --version work without a display; the application's name and version
// must be set (nameApplication).
CommandLine readCommandLine(const QStringList &arguments);

} // namespace quillet

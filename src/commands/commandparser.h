#pragma once

#include "commandio.h"

#include <QCommandLineParser>

namespace quillet {

// The parser of one command: its --help, its description and its positional arguments.
// parse() prints the help and ends the command when asked, and turns a mistake into a
// usage failure.
class CommandParser : public QCommandLineParser {
public:
    CommandParser(const QString &command, const QString &description);

    // Parses arguments (the program's name, the command's, then the rest); throws
    // CommandFailure with ExitStatus::Usage on a mistake, and returns false when the help
    // was printed to out.
    bool parse(const QStringList &arguments, QIODevice &out);

    // The value of option, which must be one of choices.
    QString choice(const QCommandLineOption &option, const QStringList &choices) const;

private:
    QString m_command;
    QCommandLineOption m_help;
};

} // namespace quillet

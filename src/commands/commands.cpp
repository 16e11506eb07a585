/*
 * Finds a command by name in one table, runs it, and turns a CommandFailure it throws into a line
 * on standard error and an exit status. The list of names, the test for a name and the run share
 * that table, so a new row reaches all three. runCommand expects a second argument that
 * isCommandName accepts.
 */
#include "commands.h"

#include "checkcommand.h"
#include "convertcommand.h"
#include "updatecommand.h"

#include <QIODevice>

#include <array>

namespace quillet {

namespace {

struct Command {
    const char16_t *name;
    ExitStatus (*run)(const QStringList &arguments, CommandStreams &streams);
};

// Every command, by the name it is given.
constexpr std::array kCommands{
    Command{u"convert", convertCommand},
    Command{u"export", exportCommand},
    Command{u"update", updateCommand},
    Command{u"check", checkCommand},
};

// Matches whole names, case included: "Convert" finds nothing.
const Command *commandNamed(const QString &name)
{
    for (const Command &command : kCommands) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

} // namespace

QString failureLine(const CommandFailure &failure)
{
    // Both texts go in with one arg() call, so a "%2" inside a file name stays as it is.
    return failure.file.isEmpty()
               ? QStringLiteral("quillet: %1\n").arg(failure.message)
               : QStringLiteral("quillet: %1: %2\n").arg(failure.file, failure.message);
}

QStringList commandNames()
{
    QStringList names;
    for (const Command &command : kCommands)
        names << QString::fromUtf16(command.name);
    return names;
}

bool isCommandName(const QString &argument)
{
    return commandNamed(argument);
}

ExitStatus runCommand(const QStringList &arguments, CommandStreams &streams)
{
    const Command *command = commandNamed(arguments.value(1));
    try {
        return command->run(arguments, streams);
    } catch (const CommandFailure &failure) {
        streams.err.write(failureLine(failure).toLocal8Bit());
        return failure.status;
    }
}

} // namespace quillet

/*
 * Adds a help option to Qt's command line parser and reports mistakes as exceptions. A command
 * constructs the parser, adds its own options and arguments, then calls parse(). Values are for
 * reading once that has returned true, and those from a fixed list go through choice().
 */
#include "commandparser.h"

#include <QCoreApplication>
#include <QIODevice>

namespace quillet {

CommandParser::CommandParser(const QString &command, const QString &description)
    : m_command(command)
    , m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("quillet", "Displays help on this command."))
{
    setApplicationDescription(description);
    addOption(m_help);
}

bool CommandParser::parse(const QStringList &arguments, QIODevice &out)
{
    // The parser passes over the first argument, the program; the command's name goes too.
    const bool parsed = QCommandLineParser::parse(arguments.mid(1));
    // Asked before parsed is looked at, so --help still answers when the rest of the line is
    // wrong.
    if (isSet(m_help)) {
        // The parser names the program as it was started; the usage names the command too.
        const QString program = QCoreApplication::instance()
                                    ? QCoreApplication::arguments().constFirst()
                                    : QStringLiteral("<executable_name>");
        QString text = helpText();
        // Rewrites the first line alone: "Usage: /bin/quillet [options] file" becomes "Usage:
        // quillet convert [options] file", and the description below stays as it is.
        text.replace(0, text.indexOf(u'\n'),
                     text.section(u'\n', 0, 0).replace(QStringLiteral("Usage: ") + program,
                                                       QStringLiteral("Usage: quillet ") + m_command));
        out.write(text.toLocal8Bit());
        return false;
    }
    if (!parsed)
        throw CommandFailure{ExitStatus::Usage, {}, errorText()};
    return true;
}

QString CommandParser::choice(const QCommandLineOption &option, const QStringList &choices) const
{
    const QString value = QCommandLineParser::value(option);
    // The match is exact, so "JSON" fails where the list has "json".
    if (!choices.contains(value)) {
        throw CommandFailure{
            ExitStatus::Usage, {},
            QCoreApplication::translate("quillet", "--%1 takes one of %2, not '%3'.")
                .arg(option.names().constLast(), choices.join(QStringLiteral(", ")), value)};
    }
    return value;
}

} // namespace quillet

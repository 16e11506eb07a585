/*
 * Turns the argument list into one of two outcomes: a text with an exit status, or a file name for
 * the window. The checks run in order of precedence, help first, then the version, then parse
 * errors, then the number of files, and the first that applies decides the result.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace quillet {

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a web page that shows a picture as a clickable map."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A picture to draw the map on, or a page to load the map from."),
        QStringLiteral("[file]"));
    // Help and the version are given even beside a mistake.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        QString text = parser.helpText();
        // Only the last part of the path is shown: /usr/bin/quillet gives quillet.
        text.replace(QStringLiteral("<executable_name>"), QFileInfo(arguments.value(0)).fileName());
        return {0, text, {}};
    }
    if (parser.isSet(version))
        return {0, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                 QCoreApplication::applicationVersion()),
                {}};
    if (!parsed)
        return {2, parser.errorText() + u'\n', {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {2, QStringLiteral("Quillet opens one file at a time.\n"), {}};
    // value(0) yields an empty string when no file was named, where an index would be out of
    // range.
    return {std::nullopt, {}, files.value(0)};
}

} // namespace quillet

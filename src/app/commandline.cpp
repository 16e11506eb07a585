/*
 * Reads the arguments in two independent steps: one drops the options meant for Qt, the other
 * turns the rest into a text with an exit status or a file to open. The parser knows only help and
 * version and counts other options as mistakes, so Qt's own must be taken out before
 * readCommandLine sees them.
 */
#include "commandline.h"

#include "commands/commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

// From "quillet -style fusion a.png" this keeps "quillet" and "a.png"; "--style=fusion" goes
// alone, as its value is part of it.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    static const QStringList withValue{
        u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s,
        u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s, u"session"_s,
        u"display"_s, u"geometry"_s, u"style"_s, u"stylesheet"_s, u"name"_s, u"title"_s};
    static const QStringList flags{u"reverse"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s,
                                   u"sync"_s, u"testability"_s, u"qmljsdebugger"_s};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Qt takes "-name" and "--name" alike, and a value after "=" or as the next argument.
        QStringView name(argument);
        if (i == 0 || !name.startsWith(u'-') || name == u"--") {
            kept << argument;
            continue;
        }
        name = name.sliced(name.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const QStringView key = equals < 0 ? name : name.first(equals);
        if (withValue.contains(key)) {
            // Steps over the value as well; if it is missing, the loop simply ends.
            if (equals < 0)
                ++i;
        } else if (!flags.contains(key)) {
            // Unknown options stay, so that the parser can report them.
            kept << argument;
        }
    }
    return kept;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("quillet",
                                    "Writes a web page that shows a picture as a clickable map.\n"
                                    "Commands that need no window, each with its own --help: %1.")
            .arg(commandNames().join(u", ")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A picture to draw the map on, or a page to load the map from."),
        QStringLiteral("[file]"));
    // Help and the version are given even beside a mistake.
    const bool parsed = parser.parse(arguments);
    // parse() only records errors, where process() would print and exit by itself. That leaves the
    // order to this function: help, then the version, then mistakes.
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        QString text = parser.helpText();
        // "/usr/bin/quillet" is shown as "quillet"; value(0) gives an empty name instead of
        // failing on an empty list.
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
    // No exit status means the window is to start; value(0) is empty when no file was named.
    return {std::nullopt, {}, files.value(0)};
}

} // namespace quillet

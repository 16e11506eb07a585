/*
 * Implements two commands that read one map and write it in a chosen format; they differ in their
 * texts, the name of the option and whether pages are among the kinds offered. The shared function
 * settles the command line first, so a usage mistake ends the command before any input is read. It
 * then reads the map, fills in what the input lacks, and writes.
 */
#include "convertcommand.h"

#include "commandparser.h"
#include "mapfiles.h"
#include "picturesize.h"

#include "formats/formatregistry.h"

#include <QCoreApplication>

namespace quillet {

namespace {

// What convert and export share: one file in, one kind out, named by the option given.
ExitStatus transfer(const QStringList &arguments, CommandStreams &streams,
                    const QString &command, const QString &description,
                    const QString &kindOption, bool pagesToo)
{
    // Serves both the help text and the check of the option's value, so the two cannot disagree.
    // Without pagesToo, formats that are a kind of page are left out.
    QStringList kinds;
    for (const MapFormat *format : mapFormats()) {
        if (format->canWrite() && (pagesToo || !format->pageKind()))
            kinds << format->id();
    }
    CommandParser parser(command, description);
    const QCommandLineOption kind(
        kindOption,
        QCoreApplication::translate("quillet", "What to write: %1.").arg(kinds.join(u", ")),
        QStringLiteral("kind"));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("quillet", "The file to write; standard output without it."),
        QStringLiteral("file"));
    parser.addOption(kind);
    parser.addOption(output);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("quillet", "The page or map file to read; - for standard input."));
    if (!parser.parse(arguments, streams.out))
        return ExitStatus::Success;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        throw CommandFailure{ExitStatus::Usage, {},
                             QCoreApplication::translate("quillet", "%1 takes one file.").arg(command)};
    }
    if (!parser.isSet(kind)) {
        throw CommandFailure{ExitStatus::Usage, {},
                             QCoreApplication::translate("quillet", "%1 needs --%2.").arg(command, kindOption)};
    }
    // choice() lets through only ids collected above from mapFormats(), so the name looked up
    // belongs to a format that can write.
    const MapFormat &format = *formatNamed(parser.choice(kind, kinds));

    FormatMap map = readMapFile(files.constFirst(), streams);
    // The size stays unset when there is no picture path or no readable picture there; the command
    // goes on without it.
    map.input.html5.pictureSize = pictureSizeOf(map.input.picturePath);
    // A map file that names no map gets a new map's name.
    if (map.input.mapName.isEmpty())
        map.input.mapName = PageSettings().mapName;
    // Without -o the value is empty, which writeOutput takes as standard output.
    writeOutput(format.write(map.input, map.answers), parser.value(output), streams);
    return ExitStatus::Success;
}

} // namespace

ExitStatus convertCommand(const QStringList &arguments, CommandStreams &streams)
{
    return transfer(arguments, streams, QStringLiteral("convert"),
                    QCoreApplication::translate(
                        "quillet", "Writes the map of a page or map file as another kind of page or map file."),
                    QStringLiteral("to"), true);
}

ExitStatus exportCommand(const QStringList &arguments, CommandStreams &streams)
{
    return transfer(arguments, streams, QStringLiteral("export"),
                    QCoreApplication::translate("quillet", "Writes the map of a page as a map file."),
                    QStringLiteral("format"), false);
}

} // namespace quillet

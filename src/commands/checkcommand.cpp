#include "checkcommand.h"

#include "commandparser.h"
#include "mapfiles.h"
#include "pageplaces.h"
#include "picturesize.h"

#include "mapcheck/mapcheck.h"
#include "pagereader/pagedecoding.h"
#include "pagereader/pagemap.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// A finding with the line of the page it is about.
struct PlacedFinding {
    Finding finding;
    int line = 0;
};

// The map the reader took: the first with the page's map name and areas, else the first
// with areas.
const PlacedMap *mapOf(const PagePlaces &places, const ReadPage &page)
{
    const PlacedMap *first = nullptr;
    for (const PlacedMap &map : places.maps) {
        if (map.areaLines.isEmpty())
            continue;
        if (map.name == page.mapName)
            return &map;
        if (!first)
            first = &map;
    }
    return first;
}

// The lines of the areas the map took, one for each of its entries: those the reader
// passed over (too few numbers, or beyond 0 to 32767) have none.
QList<int> entryLines(const ReadPage &page, const PlacedMap &map, qsizetype entries)
{
    if (map.areaLines.size() != page.areas.size())
        return {};
    if (entries == page.areas.size())
        return map.areaLines;
    QList<int> lines;
    ReadPage one = page;
    for (qsizetype i = 0; i < page.areas.size(); ++i) {
        one.areas = {page.areas[i]};
        if (leftOutOf(one) == LeftOut())
            lines << map.areaLines[i];
    }
    return lines;
}

// The findings of the page at path, each with its line.
QList<PlacedFinding> checkPage(const QString &path, CommandStreams &streams, int &notLookedFor)
{
    const QByteArray bytes = readInput(path, streams);
    const QString file = shownName(path);
    ReadPage page;
    try {
        page = readPage(decodePage(bytes), file);
    } catch (const Error &error) {
        throw CommandFailure{ExitStatus::FileFailure, file, error.message()};
    }
    const QString pagePath = path == u"-" ? QString() : QFileInfo(path).absoluteFilePath();
    const QString folder = QFileInfo(pagePath.isEmpty() ? u"."_s : pagePath).absolutePath();
    const PageMap map = pageMap(page, PageColors(), folder);

    MapCheckInput input;
    input.entries = map.entries;
    input.settings.kind = map.kind;
    input.settings.mapName = map.mapName;
    input.settings.outputFileName = pagePath;
    input.settings.picturePath = map.picturePath.value_or(QString());
    input.settings.RetainPath = map.toggles.retainPath;
    input.settings.titleProposal = map.title;
    input.pictureSize = pictureSizeOf(input.settings.picturePath).value_or(QSize());
    const PagePlaces places = pagePlaces(bytes);
    input.pageIds = places.ids;
    const PlacedMap *placed = mapOf(places, page);
    for (const PlacedMap &other : places.maps) {
        if (&other != placed)
            input.otherMapNames << other.name;
    }
    const QList<int> lines = placed ? entryLines(page, *placed, map.entries.size()) : QList<int>();
    const int mapLine = placed ? placed->line : 1;

    const MapCheck check = checkMap(input);
    notLookedFor += check.linksNotLookedFor;
    QList<PlacedFinding> placedFindings;
    for (const Finding &finding : check.findings)
        placedFindings.append({finding, finding.area > 0 ? lines.value(finding.area - 1, mapLine) : mapLine});
    return placedFindings;
}

QString findingLine(const QString &file, const PlacedFinding &placed)
{
    if (placed.finding.area == 0)
        return u"%1:%2: %3\n"_s.arg(file).arg(placed.line).arg(placed.finding.message);
    return u"%1:%2: area %3: %4\n"_s.arg(file)
        .arg(placed.line)
        .arg(placed.finding.area)
        .arg(placed.finding.message);
}

} // namespace

ExitStatus checkCommand(const QStringList &arguments, CommandStreams &streams)
{
    CommandParser parser(u"check"_s, QCoreApplication::translate(
                                         "quillet", "Says what would not work in each page's map."));
    const QCommandLineOption json(
        u"json"_s, QCoreApplication::translate(
                       "quillet", "Prints the findings as one JSON array of {file, line, area, code, message}."));
    parser.addOption(json);
    parser.addPositionalArgument(
        u"pages"_s, QCoreApplication::translate("quillet", "The pages to check; - for standard input."),
        u"page..."_s);
    if (!parser.parse(arguments, streams.out))
        return ExitStatus::Success;
    const QStringList pages = parser.positionalArguments();
    if (pages.isEmpty()) {
        throw CommandFailure{ExitStatus::Usage, {},
                             QCoreApplication::translate("quillet", "check takes one page or more.")};
    }

    bool found = false;
    bool failed = false;
    int notLookedFor = 0;
    QJsonArray all;
    for (const QString &page : pages) {
        try {
            const QString file = shownName(page);
            for (const PlacedFinding &placed : checkPage(page, streams, notLookedFor)) {
                found = true;
                if (parser.isSet(json)) {
                    all << QJsonObject{{"file"_L1, file},
                                       {"line"_L1, placed.line},
                                       {"area"_L1, placed.finding.area},
                                       {"code"_L1, findingCodeName(placed.finding.code)},
                                       {"message"_L1, placed.finding.message}};
                } else {
                    streams.out.write(findingLine(file, placed).toUtf8());
                }
            }
        } catch (const CommandFailure &failure) {
            // One page that cannot be read does not keep the others from their check.
            streams.err.write(u"quillet: %1: %2\n"_s.arg(failure.file, failure.message).toLocal8Bit());
            failed = true;
        }
    }
    if (parser.isSet(json))
        streams.out.write(QJsonDocument(all).toJson(QJsonDocument::Indented));
    else if (notLookedFor > 0)
        streams.out.write((linksNotLookedForSentence(notLookedFor) + u'\n').toUtf8());
    return failed ? ExitStatus::FileFailure : found ? ExitStatus::Findings : ExitStatus::Success;
}

} // namespace quillet

/*
 * Runs the check command: each page named is read, turned into a map, checked, and its findings
 * are given the line they stand on. checkPageFile does this for one page and throws CommandFailure
 * when the page cannot be read. checkCommand catches that for each page, so the others are still
 * checked, and derives the exit status once the loop is over.
 */
#include "checkcommand.h"

#include "commandparser.h"
#include "mapfiles.h"
#include "picturesize.h"

#include "mapcheck/findingreport.h"
#include "mapcheck/mapcheck.h"
#include "pagereader/pagedecoding.h"
#include "pagereader/pagemap.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The count of links not looked for stays apart from the findings, since it is only told to the
// user and does not affect the exit status.
struct PageCheck {
    QList<PageFinding> findings;
    int linksNotLookedFor = 0;
};

// The lines (from 1) of places in a text.
class Lines {
public:
    explicit Lines(const QString &text)
    {
        // Breaks are gathered from front to back, which leaves them sorted as the binary search in
        // of needs.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\n')
                m_breaks.push_back(i);
        }
    }

    // The line of the place, 0 for one that is not in the text as written.
    int of(const SourceSpan &place) const
    {
        if (place.isEmpty())
            return 0;
        return 1 + int(std::lower_bound(m_breaks.begin(), m_breaks.end(), place.begin)
                       - m_breaks.begin());
    }

private:
    std::vector<qsizetype> m_breaks;
};

// The page in the file read as Load reads it, and checked as the Check pane checks a map.
PageCheck checkPageFile(const QString &path, CommandStreams &streams)
{
    const QString html = decodePage(readInput(path, streams));
    ReadPage page;
    std::optional<SourcePlaces> places;
    // checkCommand catches only CommandFailure, so an Error let through here would end the run for
    // the remaining pages too.
    try {
        page = readPage(html, shownName(path), &places);
    } catch (const Error &error) {
        throw CommandFailure{ExitStatus::FileFailure, shownName(path), error.message()};
    }
    // A page from standard input has no file: it stands in the current folder.
    const QString whole = path == u"-" ? QString() : QFileInfo(path).absoluteFilePath();
    const PageMap map = pageMap(page, PageColors{}, QFileInfo(whole.isEmpty() ? u"."_s : whole).absolutePath());
    const PageSettings settings = pageSettingsOf(map, whole);
    // Without places the ids go in as nullopt, not as an empty list, which keeps "not known"
    // distinct from "none". A picture whose size cannot be had goes in as an invalid QSize.
    const MapCheck check = checkMap({map.entries, settings,
                                     pictureSizeOf(settings.picturePath).value_or(QSize()),
                                     places ? std::optional(places->ids) : std::nullopt,
                                     places ? places->otherMapNames : QStringList()});
    // A page read tag by tag has no places: its findings go without lines.
    const Lines lines(html);
    const auto lineOf = [&](const Finding &finding) {
        if (!places)
            return 0;
        // Area 0 stands for the map as a whole; areas count from 1.
        if (finding.area == 0)
            return lines.of(places->mapTag);
        // Two steps: a finding on area 3 takes areaIndices[2], and that value is the index into
        // the places of the page as read.
        return lines.of(places->areas.at(map.areaIndices.at(finding.area - 1)).tag);
    };
    PageCheck result{{}, check.linksNotLookedFor};
    for (const Finding &finding : check.findings)
        result.findings << PageFinding{shownName(path), lineOf(finding), finding};
    return result;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

} // namespace

ExitStatus checkCommand(const QStringList &arguments, CommandStreams &streams)
{
    CommandParser parser(QStringLiteral("check"),
                         QCoreApplication::translate(
                             "quillet", "Says what would not work in each page: links to files "
                                        "that are not there, areas no click reaches, and more."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("quillet", "Writes the findings as one JSON array."));
    parser.addOption(json);
    parser.addPositionalArgument(
        QStringLiteral("pages"),
        QCoreApplication::translate("quillet", "The pages to check; - for standard input."),
        QStringLiteral("PAGE..."));
    if (!parser.parse(arguments, streams.out))
        return ExitStatus::Success;
    const QStringList pages = parser.positionalArguments();
    // Thrown outside the loop's try, so this one reaches the caller.
    if (pages.isEmpty()) {
        throw CommandFailure{ExitStatus::Usage, {},
                             QCoreApplication::translate("quillet", "check takes one page or more.")};
    }

    QList<PageFinding> findings;
    bool unread = false;
    for (const QString &path : pages) {
        try {
            const PageCheck check = checkPageFile(path, streams);
            findings << check.findings;
            if (!parser.isSet(json)) {
                // Lines go out page by page; JSON has to wait until the loop ends, being one array
                // over all pages.
                for (const PageFinding &finding : check.findings)
                    writeAll(streams.out, (findingLine(finding) + u'\n').toUtf8());
            }
            if (check.linksNotLookedFor > 0) {
                // Success only fills the status field here: the note does not change how the
                // command ends.
                writeAll(streams.err, failureLine({ExitStatus::Success, shownName(path),
                                                   linksNotLookedForSentence(check.linksNotLookedFor)})
                                          .toLocal8Bit());
            }
        } catch (const CommandFailure &failure) {
            writeAll(streams.err, failureLine(failure).toLocal8Bit());
            unread = true;
        }
    }
    if (parser.isSet(json))
        writeAll(streams.out, findingsJson(findings));
    // An unread page outranks findings: if one page has two findings and another cannot be read,
    // both findings are written and the status is still FileFailure.
    if (unread)
        return ExitStatus::FileFailure;
    return findings.isEmpty() ? ExitStatus::Success : ExitStatus::Findings;
}

} // namespace quillet

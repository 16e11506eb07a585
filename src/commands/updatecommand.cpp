/*
 * Replaces the map inside an existing page with one read from another file. The command line and
 * the page's path are checked first, then the map is read, then the page, and the two are merged
 * in memory before anything is written. A failure in those steps therefore leaves the page
 * untouched.
 */
#include "updatecommand.h"

#include "commandparser.h"
#include "mapfiles.h"

#include "pagereader/pagerecord.h"
#include "pageupdate/pageupdate.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

ExitStatus updateCommand(const QStringList &arguments, CommandStreams &streams)
{
    CommandParser parser(u"update"_s, QCoreApplication::translate(
                                          "quillet", "Puts the map of a file into a page, keeping every other byte of it."));
    const QCommandLineOption mapFile(
        u"map"_s, QCoreApplication::translate("quillet", "The page or map file whose map goes in; - for standard input."),
        u"file"_s);
    parser.addOption(mapFile);
    parser.addPositionalArgument(u"page"_s, QCoreApplication::translate("quillet", "The page to update."));
    if (!parser.parse(arguments, streams.out))
        return ExitStatus::Success;
    const QStringList pages = parser.positionalArguments();
    if (pages.size() != 1) {
        throw CommandFailure{ExitStatus::Usage, {},
                             QCoreApplication::translate("quillet", "update takes one page.")};
    }
    if (!parser.isSet(mapFile)) {
        throw CommandFailure{ExitStatus::Usage, {},
                             QCoreApplication::translate("quillet", "update needs --map.")};
    }
    const QString path = pages.constFirst();
    // Checked before the map is read, so a wrong page path does not use up standard input. "-" has
    // no special meaning for the page, since the result must go back to the same path.
    if (!QFileInfo(path).isFile()) {
        throw CommandFailure{ExitStatus::FileFailure, path,
                             QCoreApplication::translate("quillet", "It is not a regular file.")};
    }
    // The map is in memory before the page is written, so both arguments may name the same file.
    const FormatMap map = readMapFile(parser.value(mapFile), streams);
    PageMap page;
    try {
        page = readLoadedPage(path, PageColors());
    } catch (const Error &error) {
        throw CommandFailure{ExitStatus::FileFailure, path, error.message()};
    }
    // A page can be read without an error and still have no loadedPage; the steps below need it
    // for the name, the picture and the bytes.
    if (!page.loadedPage) {
        throw CommandFailure{ExitStatus::FileFailure, path,
                             QCoreApplication::translate(
                                 "quillet", "Its map cannot be updated in place: it nests too deeply or its encoding does not keep ASCII as it is.")};
    }
    // A copy, because map is const and the page's own values go over some of the fields below.
    PageInput input = map.input;
    // A map file that names no map leaves the page's name; the page keeps its picture.
    if (input.mapName.isEmpty())
        input.mapName = page.loadedPage->mapName;
    input.pictureSource = page.loadedPage->pictureSource;
    input.outputFileName = path;
    const QByteArray updated = updatedPage(*page.loadedPage, input);
    // Comparing whole contents means that running the same update again, once it yields the same
    // bytes, does not touch the file; the status is Success either way.
    if (updated != page.loadedPage->bytes)
        writeOutput(updated, path, streams);
    return ExitStatus::Success;
}

} // namespace quillet

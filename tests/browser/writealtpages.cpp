// Writes the HTML5 pages that altcheck.mjs runs axe-core's area-alt rule on, with Quillet's
// own page writer, and beside them alt.json: for each page, the areas the map check reports
// as area-alt, so that the browser's accessibility check and ours are compared page by page.
// Usage: browser_writealtpages <directory>

#include "mapcheck/mapcheck.h"
#include "page/html5page.h"
#include "pagewriting.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace quillet;
using quillet::test::runFolderWriter;
using quillet::test::writeFile;
using quillet::test::writePicture;

namespace {

// A std::nullopt description leaves that answer unset, while a blank string is an answer made of
// white space; the pages below use both. The reference is set in either case, even when it is
// empty.
AreaEntry area(const AreaGeometry &geometry, const std::optional<QString> &description,
               const QString &reference)
{
    AreaEntry entry{geometry, {}, {true, false, false}};
    entry.answers.description = description;
    entry.answers.reference = reference;
    return entry;
}

// Takes two corners, not a corner and a size: rect(300, 10, 400, 100) is 100 wide and 90 high.
AreaGeometry rect(int left, int top, int right, int bottom)
{
    return AreaGeometry(AreaRect{left, top, right, bottom});
}

// The name serves twice: as the file name in the output folder and as the page's key in alt.json.
struct Page {
    QString name;
    QList<AreaEntry> entries;
};

QList<Page> pages()
{
    // The title is the only text here that names the area: no description, and an empty reference.
    AreaEntry titled = area(AreaGeometry::restOfPicture(), std::nullopt, QString());
    titled.answers.title = QStringLiteral("The rest of the bay");
    AreaEntry alt = area(AreaGeometry::restOfPicture(), QStringLiteral(" "), QString());
    alt.answers.altText = QStringLiteral("The bay");
    // Each text given here is white space of a different kind: two spaces, a no-break space and a
    // tab. A test for empty strings alone would take them for names.
    AreaEntry blankAlt = area(AreaGeometry::restOfPicture(), std::nullopt, QStringLiteral("  "));
    blankAlt.answers.altText = QStringLiteral("\u00a0");
    blankAlt.answers.title = QStringLiteral("\t");
    AreaEntry unlinked = area(AreaGeometry::restOfPicture(), std::nullopt, QString());
    unlinked.answers.noLink = true;
    // area() has stored an empty string, which still counts as an answer; reset() leaves the
    // optional without a value.
    unlinked.answers.reference.reset();
    return {
        {QStringLiteral("named.html"),
         {area(rect(10, 10, 100, 100), QStringLiteral("Quay"), QStringLiteral("quay.html")),
          area(AreaGeometry(AreaCircle{{200, 200}, 40}), std::nullopt, QStringLiteral("boat.html")),
          area(rect(300, 10, 400, 100), QStringLiteral("  "), QStringLiteral(" ")),
          area(AreaGeometry::restOfPicture(), QStringLiteral("Sea"), QString())}},
        {QStringLiteral("nameless.html"),
         {area(rect(10, 10, 100, 100), QStringLiteral("Quay"), QStringLiteral("quay.html")),
          area(AreaGeometry::restOfPicture(), std::nullopt, QString())}},
        {QStringLiteral("blank.html"), {area(AreaGeometry::restOfPicture(), QStringLiteral(" \t"), QStringLiteral(" ")), blankAlt}},
        {QStringLiteral("titled.html"), {titled, alt, unlinked}},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    return runFolderWriter(argc, argv, [](const QDir &dir) {
        // The size is repeated as a literal for the page writer and for the check below, so a
        // change must reach all three. The sea fills the bottom quarter: 240 + 80 = 320.
        writePicture(dir.filePath(QStringLiteral("picture.png")), {480, 320},
                     QRect(0, 240, 480, 80), QRect(400, 20, 40, 40));
        QJsonObject expected;
        for (const Page &page : pages()) {
            PageInput input;
            input.picturePath = dir.filePath(QStringLiteral("picture.png"));
            input.mapName = QStringLiteral("Bay");
            input.kind = PageKind::Html5;
            input.html5.pictureSize = QSize(480, 320);
            input.entries = page.entries;
            const QStringList lines =
                assembleHtml5Page(input, {QStringLiteral("Bay"), false}, input.html5);
            // join() puts newlines only between the lines, so the last one gets its own.
            writeFile(dir.filePath(page.name), (lines.join(u'\n') + u'\n').toUtf8());

            // The check gets the same entries, kind, path and size as the page writer, so its
            // findings describe the page just written.
            PageSettings settings;
            settings.kind = PageKind::Html5;
            settings.outputFileName = dir.filePath(page.name);
            settings.picturePath = input.picturePath;
            QJsonArray areas;
            for (const Finding &finding : checkMap({page.entries, settings, QSize(480, 320)}).findings) {
                if (finding.code == FindingCode::AreaAlt)
                    areas << finding.area;
            }
            // A page without such findings still gets its key, with an empty array.
            expected.insert(page.name, areas);
        }
        writeFile(dir.filePath(QStringLiteral("alt.json")), QJsonDocument(expected).toJson());
    });
}

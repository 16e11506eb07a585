// Writes the pages that shapecheck.mjs opens in a browser: a circle, a concave polygon with
// a rectangle in its notch and a rectangle past 999, on a picture of 1200 x 800, as the
// classic page, the HTML5 page and the HTML5 page that scales with its picture, each made
// by Quillet's own page writers.
// Usage: browser_writeshapepages <directory>

#include "page/html5page.h"
#include "page/pageassembly.h"
#include "pagewriting.h"

#include <QDir>

using namespace quillet;
using quillet::test::runFolderWriter;
using quillet::test::writeFile;
using quillet::test::writePicture;

namespace {

AreaEntry area(const AreaShape &shape, const QString &file)
{
    return {AreaGeometry(shape), {file, file, std::nullopt, std::nullopt}, {true, false, false}};
}

void writePage(const QString &dir, const QString &name, PageKind kind, bool scaled)
{
    PageInput input;
    input.picturePath = QDir(dir).filePath(QStringLiteral("picture.png"));
    input.mapName = QStringLiteral("Shapes");
    input.kind = kind;
    input.html5.pictureSize = QSize(1200, 800);
    input.html5.scaleWithPicture = scaled;
    input.entries = {
        area(AreaCircle{{200, 200}, 100}, QStringLiteral("circle.html")),
        area(AreaPolygon{{{500, 100}, {600, 100}, {600, 300}, {700, 300}, {700, 100},
                          {800, 100}, {800, 400}, {500, 400}}},
             QStringLiteral("polygon.html")),
        area(AreaRect{620, 150, 680, 250}, QStringLiteral("notch.html")),
        area(AreaRect{1000, 500, 1150, 700}, QStringLiteral("beyond.html")),
    };
    const PageAnswers answers{QStringLiteral("Shapes"), false};
    const QStringList lines = kind == PageKind::Html5 ? assembleHtml5Page(input, answers, input.html5)
                                                      : assemblePage(input, answers);
    writeFile(QDir(dir).filePath(name), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    return runFolderWriter(argc, argv, [](const QDir &dir) {
        writePicture(dir.filePath(QStringLiteral("picture.png")), {1200, 800},
                     QRect(0, 600, 1200, 200), QRect(1000, 50, 100, 100));
        writePage(dir.path(), QStringLiteral("classic.html"), PageKind::Classic, false);
        writePage(dir.path(), QStringLiteral("html5.html"), PageKind::Html5, false);
        writePage(dir.path(), QStringLiteral("scaled.html"), PageKind::Html5, true);
    });
}

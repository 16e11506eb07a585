// Writes the page that svgcheck.mjs opens in a browser and html-validate checks: the SVG
// page of a picture of 1200 x 800 with a circle, a concave polygon with a rectangle in its
// notch, a rectangle past 999, two rectangles that overlap, an area that links nowhere and
// the rest of the picture, each with hostile texts, made by Quillet's own page writer.
// Usage: browser_writesvgpages <directory>

#include "formats/formatregistry.h"
#include "pagewriting.h"

#include <QDir>

using namespace quillet;
using quillet::test::runFolderWriter;
using quillet::test::writeFile;
using quillet::test::writePicture;

namespace {

AreaEntry area(const AreaGeometry &geometry, const QString &file, const QString &name)
{
    return {geometry, {name, file, std::nullopt, std::nullopt}, {true, false, false}};
}

} // namespace

int main(int argc, char *argv[])
{
    return runFolderWriter(argc, argv, [](const QDir &dir) {
        writePicture(dir.filePath(QStringLiteral("picture.png")), {1200, 800},
                     QRect(0, 600, 1200, 200), QRect(1000, 50, 100, 100));
        PageInput input;
        input.picturePath = dir.filePath(QStringLiteral("picture.png"));
        input.mapName = QStringLiteral("Harbour & <sea>");
        input.html5.pictureSize = QSize(1200, 800);
        input.showText = true;
        AreaEntry nowhere = area(AreaGeometry(AreaRect{900, 100, 950, 150}), QString(),
                                 QStringLiteral("Nowhere"));
        nowhere.answers.noLink = true;
        nowhere.answers.reference.reset();
        input.entries = {
            area(AreaGeometry(AreaShape(AreaCircle{{200, 200}, 100})), QStringLiteral("circle.html"),
                 QStringLiteral("The \"round\" pond")),
            area(AreaGeometry(AreaShape(AreaPolygon{{{500, 100}, {600, 100}, {600, 300}, {700, 300},
                                                     {700, 100}, {800, 100}, {800, 400}, {500, 400}}})),
                 QStringLiteral("polygon.html"), QStringLiteral("Quay <north> & south")),
            area(AreaGeometry(AreaRect{620, 150, 680, 250}), QStringLiteral("notch.html?a=1&b=2"),
                 QStringLiteral("Notch")),
            area(AreaGeometry(AreaRect{1000, 500, 1150, 700}), QStringLiteral("beyond.html"),
                 QStringLiteral("Beyond 999")),
            area(AreaGeometry(AreaRect{100, 500, 300, 700}), QStringLiteral("first.html"),
                 QStringLiteral("First")),
            area(AreaGeometry(AreaRect{200, 600, 400, 750}), QStringLiteral("second.html"),
                 QStringLiteral("Second")),
            nowhere,
            area(AreaGeometry::restOfPicture(), QStringLiteral("sea.html"), QStringLiteral("The sea")),
        };
        const QByteArray page =
            pageFormat(PageKind::Svg).write(input, PageAnswers{QStringLiteral("Harbour"), true});
        writeFile(dir.filePath(QStringLiteral("svg.html")), page);
    });
}

// Pages of areas of every shape, written by both page writers, read back and written again.

#include "page/html5page.h"
#include "page/pageassembly.h"
#include "pagereader/pagemap.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quillet;

namespace {

const AreaToggles kAllToggles{true, true, true};

QList<AreaEntry> everyShape()
{
    // The name fills two answers and, in lower case, the link: "Circle" links to circle.html.
    // Since the names differ, areas that changed places would change the page's bytes.
    const auto entry = [](const AreaGeometry &geometry, const QString &name) {
        return AreaEntry{geometry, {name, name.toLower() + u".html"_s, u"Main"_s, name},
                         kAllToggles};
    };
    return {
        entry(AreaGeometry(AreaCircle{{200, 200}, 100}), u"Circle"_s),
        entry(AreaGeometry(AreaPolygon{{{500, 100}, {600, 100}, {600, 300}, {700, 300},
                                        {700, 100}, {800, 100}, {800, 400}, {500, 400}}}),
              u"Polygon"_s),
        entry(AreaGeometry(AreaRect{1000, 500, 1150, 700}), u"Beyond"_s),
        entry(AreaGeometry::fromCoordinatesText(u"010,010,100,050"_s), u"Typed"_s),
        entry(AreaGeometry(AreaCircle{{5000, 3000}, 7}), u"Far"_s),
        entry(AreaGeometry::restOfPicture(), u"Rest"_s),
    };
}

// Picture path, map name and title are fixed here, so two calls with the same kind and scaling can
// differ only through their entries.
QString written(PageKind kind, bool scaled, const QList<AreaEntry> &entries)
{
    PageInput input;
    input.picturePath = u"pictures/plan.png"_s;
    input.mapName = u"Plan"_s;
    input.entries = entries;
    input.showText = true;
    input.kind = kind;
    input.html5.scaleWithPicture = scaled;
    const PageAnswers answers{u"Shapes"_s, false};
    const QStringList lines = kind == PageKind::Html5
                                  ? assembleHtml5Page(input, answers, input.html5)
                                  : assemblePage(input, answers);
    // join() puts line ends between the lines alone; the last line gets its own here.
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

} // namespace

class ShapeRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void everyShapeComesBackToTheSameBytes_data();
    void everyShapeComesBackToTheSameBytes();
};

void ShapeRoundTrip::everyShapeComesBackToTheSameBytes_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("the classic page") << PageKind::Classic << false;
    QTest::newRow("the HTML5 page") << PageKind::Html5 << false;
    QTest::newRow("the HTML5 page scaled with the picture") << PageKind::Html5 << true;
}

void ShapeRoundTrip::everyShapeComesBackToTheSameBytes()
{
    QFETCH(PageKind, kind);
    QFETCH(bool, scaled);
    const QString page = written(kind, scaled, everyShape());

    const PageMap map = pageMap(readPage(page, u"plan.html"_s), {}, u"/"_s);
    QCOMPARE(map.information, std::nullopt);
    // Comes before the loop, which uses the map's rows as indexes into everyShape().
    QCOMPARE(map.entries.size(), everyShape().size());
    // Comparing shape by shape first tells a geometry read wrongly from one written wrongly; the
    // bytes alone would not say which side failed.
    for (qsizetype i = 0; i < map.entries.size(); ++i)
        QCOMPARE(map.entries[i].geometry, everyShape()[i].geometry);
    // Writes the entries that were read, not the ones made here, so answers and toggles, which the
    // loop leaves out, are covered too wherever they show on the page.
    QCOMPARE(written(kind, scaled, map.entries), page);
}

QTEST_GUILESS_MAIN(ShapeRoundTrip)
#include "tst_shaperoundtrip.moc"

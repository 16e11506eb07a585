// The area lines both pages write for areas of every shape.

#include "page/html5page.h"
#include "page/pageassembly.h"

#include <QTest>

using namespace quillet;

// QTest keeps column values by their meta type, so the table below can hold an AreaGeometry. The
// macro has to stand outside namespaces, hence the qualified name.
Q_DECLARE_METATYPE(quillet::AreaGeometry)

namespace {

// Returns the first match, compared with case, so "<AREA " and "<area " are told apart. Without a
// match the result is an empty string, which equals none of the expected lines and fails the row.
QString lineStartingWith(const QStringList &page, const QString &start)
{
    for (const QString &line : page) {
        if (line.startsWith(start))
            return line;
    }
    return {};
}

} // namespace

class TestShapeLines : public QObject {
    Q_OBJECT
private slots:
    void areaLines_data();
    void areaLines();
};

void TestShapeLines::areaLines_data()
{
    QTest::addColumn<AreaGeometry>("geometry");
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("html5");

    // The classic line pads each number to three digits (80 becomes 080); the HTML5 line writes it
    // plain.
    QTest::newRow("a circle")
        << AreaGeometry(AreaCircle{{120, 80}, 40})
        << R"(<AREA SHAPE="CIRCLE" COORDS="120,080,040" HREF="a.html" OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();"Target="Main">)"
        << R"(<area shape="circle" coords="120,80,40" href="a.html" target="Main" alt="Shop" title="Shop">)";
    QTest::newRow("a polygon")
        << AreaGeometry(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}})
        << R"(<AREA SHAPE="POLY" COORDS="010,010,100,010,055,090" HREF="a.html" OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();"Target="Main">)"
        << R"(<area shape="poly" coords="10,10,100,10,55,90" href="a.html" target="Main" alt="Shop" title="Shop">)";
    // Three digits are a minimum width, not a limit: 5 becomes 005 while 1020 and 5999 stay whole.
    QTest::newRow("a rectangle past 999 keeps its wide numbers")
        << AreaGeometry(AreaRect{5, 1020, 5999, 3999})
        << R"(<AREA SHAPE="RECT" COORDS="005,1020,5999,3999" HREF="a.html" OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();"Target="Main">)"
        << R"(<area shape="rect" coords="5,1020,5999,3999" href="a.html" target="Main" alt="Shop" title="Shop">)";
    // Both lines drop the coordinates attribute altogether instead of writing an empty one.
    QTest::newRow("the rest of the picture has no coordinates")
        << AreaGeometry::restOfPicture()
        << R"(<AREA SHAPE="DEFAULT" HREF="a.html" OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();"Target="Main">)"
        << R"(<area shape="default" href="a.html" target="Main" alt="Shop" title="Shop">)";
}

void TestShapeLines::areaLines()
{
    QFETCH(AreaGeometry, geometry);
    QFETCH(QString, classic);
    QFETCH(QString, html5);

    PageInput input;
    input.picturePath = QStringLiteral("/pictures/plan.png");
    input.mapName = QStringLiteral("Plan");
    // "Shop" comes back as the status text, alt and title; "Go" appears in neither expected line.
    input.entries = {{geometry, {"Shop", "a.html", "Main", "Go"}, {true, true, true}}};
    QCOMPARE(lineStartingWith(assemblePage(input, {.title = "Plan"}), "<AREA "), classic);
    // Changed only after the classic page is assembled, so the first call runs with the default
    // kind.
    input.kind = PageKind::Html5;
    QCOMPARE(lineStartingWith(assembleHtml5Page(input, {.title = "Plan"}, input.html5), "<area "),
             html5);
}

QTEST_GUILESS_MAIN(TestShapeLines)
#include "tst_shapelines.moc"

/*
 * Pins down which whole pixels a circle, polygon or rectangle holds, as told by hitsShape,
 * pixelBounds and rowSpans. Each _data slot fills a table of named rows, and the slot of the same
 * name runs once per row and compares one call's result with the expected value. The last test has
 * no expected values: it plays rowSpans against hitsShape over the pixels in and around each
 * shape, so it is only as good as the hitsShape table. No state passes between the slots.
 */
#include "map/shapepixels.h"
#include "testshapes.h"

#include <QTest>

using namespace quillet;
using namespace quillet::testshapes;

Q_DECLARE_METATYPE(QList<quillet::PixelSpan>)

namespace QTest {
// QCOMPARE on two lists prints the first differing elements through this, so a failure shows
// 10..30. QTest frees the text with delete[], which is why it comes from qstrdup.
template <>
char *toString(const PixelSpan &span)
{
    return qstrdup(QByteArray::number(span.first) + ".." + QByteArray::number(span.last));
}
} // namespace QTest

class TestShapePixels : public QObject {
    Q_OBJECT
private slots:
    void hitsShape_data();
    void hitsShape();
    void pixelBounds_data();
    void pixelBounds();
    void rowSpans_data();
    void rowSpans();
    void rowSpansAreTheHits_data();
    void rowSpansAreTheHits();
};

void TestShapePixels::hitsShape_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("hits");

    // Rim pixels count as inside, so the squared distance may reach 20 * 20 = 400. (114, 114)
    // gives 14 * 14 * 2 = 392 and hits; (119, 119) gives 19 * 19 * 2 = 722 and misses.
    const AreaShape round = circle(100, 100, 20);
    QTest::newRow("a circle's centre") << round << QPoint(100, 100) << true;
    QTest::newRow("a circle's rim straight out") << round << QPoint(120, 100) << true;
    QTest::newRow("one past the rim") << round << QPoint(121, 100) << false;
    QTest::newRow("inside the rim on the diagonal") << round << QPoint(114, 114) << true;
    QTest::newRow("the bounding square's corner is outside") << round << QPoint(119, 119) << false;
    QTest::newRow("a circle of radius 0 is its centre") << circle(5, 5, 0) << QPoint(5, 5) << true;

    // The slanted edge is the line x + y = 100, so (51, 50), with a sum of 101, is just outside.
    // The edge from (0, 100) back to (0, 0) is implied by the point list and counts too.
    const AreaShape triangle = polygon({{0, 0}, {100, 0}, {0, 100}});
    QTest::newRow("inside a convex polygon") << triangle << QPoint(20, 20) << true;
    QTest::newRow("on a slanted edge") << triangle << QPoint(50, 50) << true;
    QTest::newRow("one past the slanted edge") << triangle << QPoint(51, 50) << false;
    QTest::newRow("on a vertex") << triangle << QPoint(100, 0) << true;
    QTest::newRow("on the last edge back to the first point") << triangle << QPoint(0, 60)
                                                               << true;
    // Two edges meet at a vertex, so a test that counts edge crossings can easily count wrongly on
    // its row. These two points lie level with a vertex, one on each side of the shape.
    QTest::newRow("outside the vertex at the ray's row") << triangle << QPoint(101, 0) << false;
    QTest::newRow("left of the polygon level with a vertex") << triangle << QPoint(-5, 100)
                                                             << false;

    QTest::newRow("in a concave polygon's notch misses") << notched() << QPoint(15, 10) << false;
    QTest::newRow("in a concave polygon's arm hits") << notched() << QPoint(25, 10) << true;
    QTest::newRow("in a concave polygon's base hits") << notched() << QPoint(15, 40) << true;
    QTest::newRow("on the notch's floor") << notched() << QPoint(15, 30) << true;
    QTest::newRow("level with the notch's corners, right of both arms")
        << notched() << QPoint(31, 30) << false;

    // Two triangles meeting in one point.
    const AreaShape touching =
        polygon({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}});
    QTest::newRow("a self-touching polygon's upper part") << touching << QPoint(5, 2) << true;
    QTest::newRow("its lower part") << touching << QPoint(5, 8) << true;
    QTest::newRow("beside the point it touches itself in") << touching << QPoint(2, 5) << false;
    QTest::newRow("the point it touches itself in") << touching << QPoint(5, 5) << true;

    // A bow tie whose halves cross: even-odd leaves no part counted twice.
    const AreaShape crossing = polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    // The diagonals cross at (5, 5) and the upright edges stand at x = 0 and x = 10, so the inside
    // is a left and a right triangle. (5, 2) lies above the crossing, where no edge closes the
    // shape.
    QTest::newRow("a crossing polygon's left half") << crossing << QPoint(2, 5) << true;
    QTest::newRow("above its crossing") << crossing << QPoint(5, 2) << false;

    QTest::newRow("a polygon of two points hits nothing") << polygon({{0, 0}, {10, 10}})
                                                          << QPoint(5, 5) << false;
    QTest::newRow("a rectangle past 999 hits there") << rect(1000, 1000, 1500, 1200)
                                                     << QPoint(1500, 1200) << true;
    QTest::newRow("and not a pixel beyond") << rect(1000, 1000, 1500, 1200) << QPoint(1501, 1100)
                                            << false;
    // Only the y corners are reversed: in order, x runs from 1849 to 25443 and y from 1431 to
    // 22013. Both ends belong to the rectangle, so x = 25444 is the first miss.
    const AreaShape reversed = rect(1849, 22013, 25443, 1431);
    QTest::newRow("corners in reverse: inside, as a browser takes it")
        << reversed << QPoint(10000, 10000) << true;
    QTest::newRow("corners in reverse: on the corners") << reversed << QPoint(25443, 1431) << true;
    QTest::newRow("corners in reverse: one past") << reversed << QPoint(25444, 22013) << false;
    QTest::newRow("a polygon at the largest coordinates")
        << polygon({{32767, 32767}, {0, 32767}, {32767, 0}}) << QPoint(32000, 32000) << true;
}

void TestShapePixels::hitsShape()
{
    QFETCH(AreaShape, shape);
    QFETCH(QPoint, pixel);
    QFETCH(bool, hits);
    // The namespace is spelled out because the slot of the same name hides the free function
    // inside this class.
    QCOMPARE(quillet::hitsShape(shape, pixel), hits);
}

void TestShapePixels::pixelBounds_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QRect>("bounds");

    // A QRect built from two points holds both of them, the same reading as the shapes' corners.
    // The circle of radius 10 therefore spans 90 to 110, which is 21 pixels and not 20.
    QTest::newRow("a rectangle's own corners") << rect(10, 20, 30, 40)
                                               << QRect(QPoint(10, 20), QPoint(30, 40));
    QTest::newRow("a circle's square") << circle(100, 50, 10)
                                       << QRect(QPoint(90, 40), QPoint(110, 60));
    QTest::newRow("a polygon's extremes") << notched() << QRect(QPoint(0, 0), QPoint(30, 50));
    QTest::newRow("a rectangle's corners in reverse, in order")
        << rect(30, 40, 10, 20) << QRect(QPoint(10, 20), QPoint(30, 40));
}

void TestShapePixels::pixelBounds()
{
    QFETCH(AreaShape, shape);
    QFETCH(QRect, bounds);
    QCOMPARE(quillet::pixelBounds(shape), bounds);
}

void TestShapePixels::rowSpans_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<PixelSpan>>("spans");

    QTest::newRow("a rectangle's row is its width") << rect(10, 20, 30, 40) << 20
                                                    << QList<PixelSpan>{{10, 30}};
    QTest::newRow("a row above a rectangle is empty") << rect(10, 20, 30, 40) << 19
                                                      << QList<PixelSpan>{};
    QTest::newRow("a rectangle's corners in reverse") << rect(30, 40, 10, 20) << 25
                                                      << QList<PixelSpan>{{10, 30}};
    QTest::newRow("a circle's middle row") << circle(100, 100, 20) << 100
                                           << QList<PixelSpan>{{80, 120}};
    QTest::newRow("a circle's top row is its centre's column") << circle(100, 100, 20) << 80
                                                               << QList<PixelSpan>{{100, 100}};
    // Row 10 crosses the notch, so pixels 11 to 19 are left out and two spans result. On row 30
    // those pixels lie on the notch's floor, which counts as inside, and one span is expected.
    QTest::newRow("a concave polygon's row through both arms") << notched() << 10
                                                               << QList<PixelSpan>{{0, 10}, {20, 30}};
    QTest::newRow("the notch's floor joins the arms") << notched() << 30
                                                      << QList<PixelSpan>{{0, 30}};
    QTest::newRow("a polygon's top edge is its row") << notched() << 0
                                                     << QList<PixelSpan>{{0, 10}, {20, 30}};
    QTest::newRow("a polygon of two points holds no row") << polygon({{0, 0}, {10, 10}}) << 5
                                                          << QList<PixelSpan>{};
}

void TestShapePixels::rowSpans()
{
    QFETCH(AreaShape, shape);
    QFETCH(int, row);
    QFETCH(QList<PixelSpan>, spans);
    QCOMPARE(quillet::rowSpans(shape, row), spans);
}

void TestShapePixels::rowSpansAreTheHits_data()
{
    QTest::addColumn<AreaShape>("shape");

    QTest::newRow("a circle") << circle(20, 20, 13);
    QTest::newRow("a circle of radius 0") << circle(5, 5, 0);
    QTest::newRow("a slanted triangle") << polygon({{3, 1}, {37, 9}, {11, 29}});
    QTest::newRow("a concave polygon") << notched();
    QTest::newRow("a bow tie crossing itself") << polygon({{0, 0}, {21, 17}, {21, 0}, {0, 17}});
    // By the even-odd rule the star's middle is a hole: row 20 meets edges at x = 8, 13.7, 26.3
    // and 32, so pixels 14 to 26 are outside.
    QTest::newRow("a star crossing itself")
        << polygon({{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}});
    QTest::newRow("a polygon touching itself")
        << polygon({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}});
    // The doubled point makes an edge of no length, and the line from (30, 25) to (15, 10) is
    // walked out and back. Neither encloses anything, so neither may split or shorten a row's
    // span.
    QTest::newRow("a polygon with a point twice and an edge back over itself")
        << polygon({{2, 2}, {30, 2}, {30, 2}, {30, 25}, {15, 10}, {30, 25}, {2, 25}});
    QTest::newRow("a thin sliver") << polygon({{0, 0}, {40, 1}, {0, 3}});
}

// Every pixel around the shape: a row's spans hold exactly the pixels the hit test takes.
void TestShapePixels::rowSpansAreTheHits()
{
    QFETCH(AreaShape, shape);
    // The margin of two pixels also catches spans that run past the shape and rows that should be
    // empty.
    const QRect around = quillet::pixelBounds(shape).adjusted(-2, -2, 2, 2);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        const QList<PixelSpan> spans = quillet::rowSpans(shape, y);
        for (int x = around.left(); x <= around.right(); ++x) {
            const bool inSpan = std::any_of(spans.begin(), spans.end(), [x](const PixelSpan &s) {
                return s.first <= x && x <= s.last;
            });
            if (inSpan != quillet::hitsShape(shape, {x, y}))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
        // The strict comparison demands a free pixel between neighbours and rising order: 0..4 and
        // 6..9 pass, while 0..4 and 5..9 fail because 4 + 1 is not below 5.
        for (qsizetype i = 1; i < spans.size(); ++i)
            QVERIFY2(spans[i - 1].last + 1 < spans[i].first, "spans neither overlap nor touch");
    }
}

QTEST_APPLESS_MAIN(TestShapePixels)
#include "tst_shapepixels.moc"

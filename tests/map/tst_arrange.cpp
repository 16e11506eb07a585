/*
 * Checks arrangedShapes against a table in which each row gives the shapes, an arrangement and the
 * shapes expected back, in the order they went in. One test body serves all rows, so a new case
 * needs only a new row. When working out its numbers, note that the distributing rows count both
 * edge pixels of a shape, while the sizing rows take right minus left as its width.
 */
#include "map/arrange.h"

#include <QTest>

using namespace quillet;

Q_DECLARE_METATYPE(quillet::AreaShape)
Q_DECLARE_METATYPE(quillet::Arrangement)

namespace {

using Shapes = QList<AreaShape>;

AreaShape rect(int left, int top, int right, int bottom)
{
    return AreaRect{left, top, right, bottom};
}

AreaShape circle(int x, int y, int radius)
{
    return AreaCircle{{x, y}, radius};
}

AreaShape polygon(std::initializer_list<QPoint> points)
{
    return AreaPolygon{points};
}

} // namespace

class TestArrange : public QObject {
    Q_OBJECT
private slots:
    void arranged_data();
    void arranged();
};

void TestArrange::arranged_data()
{
    QTest::addColumn<Shapes>("shapes");
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<Shapes>("expected");

    // The circle spans 80 to 120 across and 60 to 100 down, the polygon 30 to 60 and 120 to 160.
    // The four align rows are worked out from these bounds.
    const Shapes mixed{rect(10, 10, 50, 30), circle(100, 80, 20), polygon({{30, 120}, {60, 150}, {40, 160}})};
    QTest::newRow("align left takes the leftmost edge of any shape")
        << mixed << Arrangement::AlignLeft
        << Shapes{rect(10, 10, 50, 30), circle(30, 80, 20), polygon({{10, 120}, {40, 150}, {20, 160}})};
    QTest::newRow("align right takes the rightmost edge, a circle's rim")
        << mixed << Arrangement::AlignRight
        << Shapes{rect(80, 10, 120, 30), circle(100, 80, 20), polygon({{90, 120}, {120, 150}, {100, 160}})};
    QTest::newRow("align top")
        << mixed << Arrangement::AlignTop
        << Shapes{rect(10, 10, 50, 30), circle(100, 30, 20), polygon({{30, 10}, {60, 40}, {40, 50}})};
    QTest::newRow("align bottom")
        << mixed << Arrangement::AlignBottom
        << Shapes{rect(10, 140, 50, 160), circle(100, 140, 20), polygon({{30, 120}, {60, 150}, {40, 160}})};
    QTest::newRow("horizontal centres meet on the middle of the common bounds")
        << Shapes{rect(0, 0, 20, 10), rect(80, 50, 100, 60)} << Arrangement::AlignHorizontalCentres
        << Shapes{rect(40, 0, 60, 10), rect(40, 50, 60, 60)};
    QTest::newRow("vertical centres, a circle by its centre")
        << Shapes{rect(0, 0, 20, 10), circle(50, 100, 10)} << Arrangement::AlignVerticalCentres
        << Shapes{rect(0, 50, 20, 60), circle(50, 55, 10)};
    QTest::newRow("one shape alone stays") << Shapes{rect(5, 5, 9, 9)} << Arrangement::AlignLeft
                                           << Shapes{rect(5, 5, 9, 9)};

    // Sorted by left edge the widths are 10, 20 and 10 pixels in a span of 110, which leaves 70
    // for two gaps of 35. The middle shape therefore starts at 10 + 35 = 45, though it comes last
    // in the list.
    QTest::newRow("distributing horizontally makes the gaps equal, in the order on the picture")
        << Shapes{rect(100, 0, 109, 9), rect(0, 0, 9, 9), rect(20, 20, 39, 29)}
        << Arrangement::DistributeHorizontally
        << Shapes{rect(100, 0, 109, 9), rect(0, 0, 9, 9), rect(45, 20, 64, 29)};
    // The heights 10, 11, 10 and 10 leave 59 of 100 pixels for three gaps, 19 each with 2 over.
    // The gaps become 20, 20 and 19, so the circle spans 30 to 40.
    QTest::newRow("distributing vertically, the spare pixel to the first gap")
        << Shapes{rect(0, 0, 9, 9), circle(50, 15, 5), rect(0, 31, 9, 40), rect(0, 90, 9, 99)}
        << Arrangement::DistributeVertically
        << Shapes{rect(0, 0, 9, 9), circle(50, 35, 5), rect(0, 61, 9, 70), rect(0, 90, 9, 99)};
    QTest::newRow("distributing two shapes changes nothing")
        << Shapes{rect(0, 0, 9, 9), rect(50, 0, 59, 9)} << Arrangement::DistributeHorizontally
        << Shapes{rect(0, 0, 9, 9), rect(50, 0, 59, 9)};
    // The widths add up to 40 in a span of 30, so each gap is -5, which is how the shapes lie
    // already.
    QTest::newRow("overlapping shapes are distributed to equal overlaps")
        << Shapes{rect(0, 0, 9, 9), rect(5, 0, 14, 9), rect(10, 0, 29, 9)}
        << Arrangement::DistributeHorizontally
        << Shapes{rect(0, 0, 9, 9), rect(5, 0, 14, 9), rect(10, 0, 29, 9)};

    QTest::newRow("the same width as the first, from each top left corner")
        << Shapes{rect(0, 0, 40, 10), rect(100, 100, 110, 130), polygon({{0, 50}, {20, 50}, {10, 70}})}
        << Arrangement::SameWidth
        << Shapes{rect(0, 0, 40, 10), rect(100, 100, 140, 130), polygon({{0, 50}, {40, 50}, {20, 70}})};
    QTest::newRow("the same height squeezes a polygon towards its top")
        << Shapes{rect(0, 0, 40, 10), polygon({{0, 50}, {20, 50}, {10, 70}})}
        << Arrangement::SameHeight
        << Shapes{rect(0, 0, 40, 10), polygon({{0, 50}, {20, 50}, {10, 60}})};
    // The circle's box starts at 90, 90. With radius 40 / 2 = 20 its centre must go to 110, 110 to
    // keep that corner; the height of 10 plays no part.
    QTest::newRow("the same size of a circle: half the width as radius, the corner kept")
        << Shapes{rect(0, 0, 40, 10), circle(100, 100, 10)} << Arrangement::SameSize
        << Shapes{rect(0, 0, 40, 10), circle(110, 110, 20)};
    QTest::newRow("a circle gives a rectangle its size")
        << Shapes{circle(50, 50, 15), rect(0, 0, 5, 5)} << Arrangement::SameSize
        << Shapes{circle(50, 50, 15), rect(0, 0, 30, 30)};
    // A width of 0 can't be scaled to 40, so x stays 5, while the height of 20 is still doubled.
    QTest::newRow("a polygon of no width keeps its points across")
        << Shapes{rect(0, 0, 40, 40), polygon({{5, 0}, {5, 10}, {5, 20}})} << Arrangement::SameSize
        << Shapes{rect(0, 0, 40, 40), polygon({{5, 0}, {5, 20}, {5, 40}})};
}

void TestArrange::arranged()
{
    QFETCH(Shapes, shapes);
    QFETCH(Arrangement, arrangement);
    QFETCH(Shapes, expected);
    QCOMPARE(arrangedShapes(shapes, arrangement), expected);
}

QTEST_APPLESS_MAIN(TestArrange)
#include "tst_arrange.moc"

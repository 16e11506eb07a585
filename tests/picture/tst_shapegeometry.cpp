/*
 * Checks, mostly by tables, the geometry behind editing an area with the pointer: what lies under
 * it, what a drag or a move makes of a shape, how a new circle is drawn and how a polygon loses a
 * point. Each _data slot lists inputs with the result worked out by hand, and its partner passes
 * them to one of the functions and compares. Pointer positions are in picture pixels, with the
 * middle of pixel 100 at 100.5, while the reach is in view pixels and shrinks as the zoom grows.
 * Results are held to a picture of 640 by 480, whose last column is 639 and last row 479.
 */
#include "picture/shapegeometry.h"
#include "testshapes.h"

#include <QTest>

using namespace quillet;
using namespace quillet::testshapes;

// ShapeGrip and std::optional<int> are used as data columns, which QTest carries in QVariant.
Q_DECLARE_METATYPE(quillet::AreaCircle)
Q_DECLARE_METATYPE(quillet::ShapeGrip)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// What the index means depends on the shape. For a rectangle 0 is the top left corner and 5 the
// middle of the right edge, for a circle 0 is the centre and 1 the rim, and for a polygon it is
// the point's place in the list.
ShapeGrip handle(int index)
{
    return {ShapeGrip::Part::Handle, index};
}

const ShapeGrip kInside{ShapeGrip::Part::Inside};
const ShapeGrip kOutside{ShapeGrip::Part::Outside};

// The picture the edits are made on.
const QRect kPicture(0, 0, 640, 480);

} // namespace

namespace QTest {
// Makes a failed QCOMPARE print both grips, as in "handle 5". The specialization has to stand
// before the first comparison of grips that would use it.
template <>
char *toString(const ShapeGrip &grip)
{
    // Indexed by the value of Part, so the order must match the enumeration, and a new part needs
    // a word here.
    const char *parts[] = {"outside", "inside", "handle"};
    // QTest releases the returned text with delete[], hence the copy made by qstrdup().
    return qstrdup(QByteArray(parts[int(grip.part)]) + ' ' + QByteArray::number(grip.handle));
}
} // namespace QTest

class TestShapeGeometry : public QObject {
    Q_OBJECT
private slots:
    void grip_data();
    void grip();
    void drag_data();
    void drag();
    void move_data();
    void move();
    void drawCircle_data();
    void drawCircle();
    void edgeAt_data();
    void edgeAt();
    void withoutPoint();
};

void TestShapeGeometry::grip_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<ShapeGrip>("grip");

    // Corners are inclusive: columns 100 to 199 and rows 100 to 149. The right side thus ends at
    // 200, and its middle is at 125.
    const AreaShape box = rect(100, 100, 199, 149);
    QTest::newRow("a rectangle's top left corner is its first handle")
        << box << QPointF(100, 100) << 1.0 << handle(0);
    QTest::newRow("the middle of its right edge") << box << QPointF(200, 125) << 1.0 << handle(5);
    QTest::newRow("inside the rectangle") << box << QPointF(130, 120) << 1.0 << kInside;

    const AreaShape round = circle(100, 100, 40);
    QTest::newRow("a circle's centre moves it") << round << QPointF(102, 99) << 1.0 << handle(0);
    QTest::newRow("its rim right of the centre") << round << QPointF(141, 100) << 1.0
                                                 << handle(1);
    // At 4x the reach of 5 view pixels is 1.25 picture pixels. The point is 2 or more short of the
    // rim, so it misses the handle, and at about 38 from the centre it is inside.
    QTest::newRow("at 4x three pixels off the rim are too far")
        << round << QPointF(138, 100.5) << 4.0 << kInside;
    QTest::newRow("inside the circle away from both") << round << QPointF(90, 120) << 1.0
                                                      << kInside;
    // About 34.5 off the centre both ways gives a distance near 49, more than the radius of 40,
    // though the bounding square reaches that far.
    QTest::newRow("in the bounding square outside the circle")
        << round << QPointF(135, 135) << 1.0 << kOutside;

    QTest::newRow("a polygon's third point") << notched() << QPointF(11, 31) << 1.0 << handle(2);
    // At a zoom of 0.25 the reach grows to 20 picture pixels. Point 0 is about 8 away and point 1
    // about 2, so taking the first one in reach would wrongly give handle 0.
    QTest::newRow("of two points in reach the nearer")
        << notched() << QPointF(8, 0) << 0.25 << handle(1);
    QTest::newRow("in the notch, inside the bounding box")
        << notched() << QPointF(15.5, 10.5) << 1.0 << kOutside;
    QTest::newRow("inside the base") << notched() << QPointF(15.5, 42.5) << 1.0 << kInside;
}

void TestShapeGeometry::grip()
{
    QFETCH(AreaShape, shape);
    QFETCH(QPointF, point);
    QFETCH(double, zoom);
    QFETCH(ShapeGrip, grip);
    // The 5 is the reach in view pixels, the same for all rows; only the zoom varies.
    QCOMPARE(shapeGripAt(shape, point, zoom, 5), grip);
}

void TestShapeGeometry::drag_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<ShapeGrip>("grip");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<AreaShape>("dragged");

    // A handle on a side moves along one axis: the right edge goes from 199 to 219 and the 30 down
    // is ignored.
    QTest::newRow("a rectangle's right handle moves its right edge")
        << rect(100, 100, 199, 149) << handle(5) << QPoint(20, 30) << rect(100, 100, 219, 149);
    QTest::newRow("a circle's rim out sets the radius")
        << circle(100, 100, 20) << handle(1) << QPoint(10, 0) << circle(100, 100, 30);
    // The rim handle starts at 120,100 and ends at 100,130. That is 30 from the centre, whatever
    // the direction.
    QTest::newRow("the rim dragged sideways takes the distance")
        << circle(100, 100, 20) << handle(1) << QPoint(-20, 30) << circle(100, 100, 30);
    QTest::newRow("the rim in shrinks it") << circle(100, 100, 20) << handle(1) << QPoint(-15, 0)
                                           << circle(100, 100, 5);
    // The pull asks for a radius of 120, but the centre is 30 from the left edge, so it stops at
    // 30.
    QTest::newRow("the rim stops where the circle meets the left edge")
        << circle(30, 200, 20) << handle(1) << QPoint(100, 0) << circle(30, 200, 30);
    // From row 470 to the last row, 479, there is room for 9.
    QTest::newRow("the rim stops at the last row too")
        << circle(300, 470, 5) << handle(1) << QPoint(100, 0) << circle(300, 470, 9);
    // The circle already reaches column 650. Pulling out would give 25 and the room is 9, but it
    // keeps 20: the limit stops growth and does not cut down what was there.
    QTest::newRow("a circle past the edge keeps its radius when the rim pulls out")
        << circle(630, 100, 20) << handle(1) << QPoint(5, 0) << circle(630, 100, 20);
    // Pulled in to 10 it is still past the room of 9, and is accepted since it gets smaller.
    QTest::newRow("and shrinks when it pulls in") << circle(630, 100, 20) << handle(1)
                                                  << QPoint(-10, 0) << circle(630, 100, 10);
    QTest::newRow("a circle's centre moves it, stopping at the edge")
        << circle(100, 100, 20) << handle(0) << QPoint(-200, 0) << circle(20, 100, 20);
    QTest::newRow("a polygon's point moves alone")
        << notched() << handle(2) << QPoint(3, 4)
        << polygon({{0, 0}, {10, 0}, {13, 34}, {20, 30}, {20, 0}, {30, 0}, {30, 50}, {0, 50}});
    // Each axis is held on its own: 720 becomes 639 and -40 becomes 0.
    QTest::newRow("a polygon's point stops at the picture's last column")
        << polygon({{600, 10}, {620, 10}, {610, 30}}) << handle(1) << QPoint(100, -50)
        << polygon({{600, 10}, {639, 0}, {610, 30}});
    // The rightmost point, at 620, has 19 columns left, so all points move by 19 and the shape is
    // kept; the 1 down is applied in full.
    QTest::newRow("a polygon's inside moves every point, stopping at the edge")
        << polygon({{600, 10}, {620, 10}, {610, 30}}) << kInside << QPoint(100, 1)
        << polygon({{619, 11}, {639, 11}, {629, 31}});
}

void TestShapeGeometry::drag()
{
    QFETCH(AreaShape, shape);
    QFETCH(ShapeGrip, grip);
    QFETCH(QPoint, delta);
    QFETCH(AreaShape, dragged);
    QCOMPARE(draggedShape(shape, grip, delta, kPicture), dragged);
}

void TestShapeGeometry::move_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<AreaShape>("moved");

    QTest::newRow("a circle one pixel right") << circle(100, 100, 20) << QPoint(1, 0)
                                              << circle(101, 100, 20);
    // The top is at row 4, so 4 of the 10 are used and the centre stops at 20.
    QTest::newRow("a circle ten up stops at the first row") << circle(100, 24, 20)
                                                            << QPoint(0, -10) << circle(100, 20, 20);
    QTest::newRow("a rectangle at the right edge stays") << rect(600, 10, 639, 20) << QPoint(1, 0)
                                                         << rect(600, 10, 639, 20);
    // A shape already outside is not pulled back to column 639; it just may not go further.
    QTest::newRow("a rectangle past the right edge moves no further out")
        << rect(600, 10, 700, 20) << QPoint(10, 0) << rect(600, 10, 700, 20);
    QTest::newRow("but moves back in") << rect(600, 10, 700, 20) << QPoint(-10, 5)
                                       << rect(590, 15, 690, 25);
    // The bottom, at 500, is past the last row, so the move down is dropped while the 5 to the
    // right still counts.
    QTest::newRow("a polygon past the bottom moves along it")
        << polygon({{10, 470}, {30, 470}, {20, 500}}) << QPoint(5, 10)
        << polygon({{15, 470}, {35, 470}, {25, 500}});
}

void TestShapeGeometry::move()
{
    QFETCH(AreaShape, shape);
    QFETCH(QPoint, delta);
    QFETCH(AreaShape, moved);
    QCOMPARE(movedShape(shape, delta, kPicture), moved);
}

void TestShapeGeometry::drawCircle_data()
{
    QTest::addColumn<bool>("fromCorner");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<AreaShape>("drawn");

    // 30 across and 40 down make a distance of 50.
    QTest::newRow("from the centre out") << false << QPoint(100, 100) << QPoint(130, 140)
                                         << circle(100, 100, 50);
    QTest::newRow("from the centre, stopping at the top edge")
        << false << QPoint(100, 30) << QPoint(200, 100) << circle(100, 30, 30);
    // A centre on column 0 leaves no room, which gives a circle of radius 0 and not a missing
    // result.
    QTest::newRow("from a centre at the edge, no room at all")
        << false << QPoint(0, 100) << QPoint(50, 100) << circle(0, 100, 0);
    QTest::newRow("in a square down and right") << true << QPoint(100, 100) << QPoint(140, 140)
                                                << circle(120, 120, 20);
    QTest::newRow("in a square up and left") << true << QPoint(100, 100) << QPoint(60, 60)
                                             << circle(80, 80, 20);
    // The sides are 100 and 20. The square takes 20, so the centre is 10 in from the press both
    // ways.
    QTest::newRow("in a square the shorter side counts") << true << QPoint(100, 100)
                                                         << QPoint(200, 120) << circle(110, 110, 10);
    // From 600 to the last column there are 39 pixels. Half of that, rounded down, is a radius of
    // 19, and the centre lies 19 in from the press on both axes.
    QTest::newRow("in a square stopping at the right edge")
        << true << QPoint(600, 100) << QPoint(800, 300) << circle(619, 119, 19);
}

void TestShapeGeometry::drawCircle()
{
    QFETCH(bool, fromCorner);
    QFETCH(QPoint, press);
    QFETCH(QPoint, pointer);
    QFETCH(AreaShape, drawn);
    const AreaCircle circle = fromCorner ? circleInSquare(press, pointer, kPicture)
                                         : circleFromCentre(press, pointer, kPicture);
    // Wrapped as an AreaShape to match the type of the column.
    QCOMPARE(AreaShape(circle), drawn);
}

void TestShapeGeometry::edgeAt_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("zoom");
    // The index of the edge's first point, or empty when no edge is in reach.
    QTest::addColumn<std::optional<int>>("edge");

    // The square 0,0 - 100,0 - 100,100 - 0,100, drawn through its pixels' middles.
    QTest::newRow("on the first edge") << QPointF(50, 0.5) << 1.0 << std::optional<int>(0);
    // The second edge runs at x 100.5, so this point is exactly 5 away: the limit itself still
    // counts as in reach.
    QTest::newRow("five view pixels off the second") << QPointF(105.5, 40) << 1.0
                                                     << std::optional<int>(1);
    // 2 away, with the reach down to 1.25 at this zoom.
    QTest::newRow("at 4x two picture pixels off are too far") << QPointF(102.5, 40) << 4.0
                                                              << std::optional<int>();
    // Edge 3 joins the last point to the first, so the search has to wrap round the list.
    QTest::newRow("the closing edge from the last point back")
        << QPointF(0.5, 50) << 1.0 << std::optional<int>(3);
    QTest::newRow("in the middle, far from every edge") << QPointF(50, 50) << 1.0
                                                        << std::optional<int>();
}

void TestShapeGeometry::edgeAt()
{
    QFETCH(QPointF, point);
    QFETCH(double, zoom);
    QFETCH(std::optional<int>, edge);
    const AreaPolygon square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    // The qualifier is needed because inside the class the plain name means the test slot, which
    // hides the function.
    QCOMPARE(quillet::edgeAt(square, point, zoom, 5), edge);
}

void TestShapeGeometry::withoutPoint()
{
    const AreaPolygon four{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    const auto three = quillet::withoutPoint(four, 1);
    // The result is optional, and must be seen to hold a polygon before it is dereferenced below.
    QVERIFY(three);
    QCOMPARE(AreaShape(*three), polygon({{0, 0}, {10, 10}, {0, 10}}));
    // Three points are the fewest a polygon can have, so taking one more gives an empty result.
    QVERIFY2(!quillet::withoutPoint(*three, 0), "a polygon keeps three points");
}

// The functions work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestShapeGeometry)
#include "tst_shapegeometry.moc"

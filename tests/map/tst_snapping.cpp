/*
 * Checks how a dragged point or area is pulled onto nearby lines, and how a drag is held to a
 * square or to set angles. snapTargets collects the lines of the picture and its areas, snapAlong
 * picks the best line on one axis within a tolerance, and snapPoint and snapBounds do so for both
 * axes. squareCorner and angledPoint stand apart and need no targets. Most slots read their cases
 * from the table in the _data slot of the same name.
 */
#include "map/constraints.h"
#include "map/snapping.h"

#include <QTest>

using namespace quillet;

Q_DECLARE_METATYPE(quillet::AxisSnap)

namespace {

using Shapes = QList<std::optional<AreaShape>>;
using Lines = QList<int>;

} // namespace

class TestSnapping : public QObject {
    Q_OBJECT
private slots:
    void targets();
    void along_data();
    void along();
    void toleranceFollowsTheZoom_data();
    void toleranceFollowsTheZoom();
    void pointAndBounds();
    void square_data();
    void square();
    void angled_data();
    void angled();
};

void TestSnapping::targets()
{
    const Shapes shapes{AreaShape(AreaRect{10, 20, 50, 41}), std::nullopt,
                        AreaShape(AreaCircle{{100, 100}, 10}),
                        AreaShape(AreaPolygon{{{200, 5}, {260, 5}, {230, 65}}})};
    // The third argument lists places in shapes to leave out, counted from 0: place 2 is the
    // circle, so 90, 100 and 110 are missing from xs. The empty entry adds no lines but keeps its
    // place in the count. Each other shape gives both edges and its centre, rounded down: (20 +
    // 41) / 2 becomes 30. The picture gives its first and last pixel, 0 and 399.
    const SnapTargets targets = snapTargets({400, 300}, shapes, {2}, 8);
    QCOMPARE(targets.xs, (Lines{0, 10, 30, 50, 200, 230, 260, 399}));
    QCOMPARE(targets.ys, (Lines{0, 5, 20, 30, 35, 41, 65, 299}));
    QCOMPARE(targets.grid, 8);
    QCOMPARE(snapTargets({}, {}, {}, 0).xs, Lines());
}

void TestSnapping::along_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("grid");
    QTest::addColumn<Lines>("coordinates");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<AxisSnap>("snap");

    QTest::newRow("the nearest line below") << Lines{10, 40} << 0 << Lines{13} << 6.0
                                            << AxisSnap{-3, 10};
    QTest::newRow("the nearest line above") << Lines{10, 40} << 0 << Lines{37} << 6.0
                                            << AxisSnap{3, 40};
    // The tolerance is inclusive: a distance of 6 still snaps and 7 does not.
    QTest::newRow("a line just within the tolerance") << Lines{10} << 0 << Lines{16} << 6.0
                                                      << AxisSnap{-6, 10};
    QTest::newRow("nothing beyond the tolerance") << Lines{10} << 0 << Lines{17} << 6.0
                                                  << AxisSnap{};
    QTest::newRow("the grid where no line is near") << Lines{100} << 25 << Lines{48} << 6.0
                                                    << AxisSnap{2, 50};
    QTest::newRow("a nearer line wins over the grid") << Lines{47} << 25 << Lines{48} << 6.0
                                                      << AxisSnap{-1, 47};
    QTest::newRow("a line wins a tie with the grid") << Lines{46} << 25 << Lines{48} << 6.0
                                                     << AxisSnap{-2, 46};
    QTest::newRow("the grid around zero and below") << Lines{} << 10 << Lines{-4} << 6.0
                                                    << AxisSnap{4, 0};
    QTest::newRow("the nearest of several coordinates: an edge or a centre")
        << Lines{100} << 0 << Lines{60, 96, 78} << 6.0 << AxisSnap{4, 100};
    // 97 would move by 3 and 103 by -3, so the order of the coordinates decides.
    QTest::newRow("the first coordinate wins a tie") << Lines{100} << 0 << Lines{97, 103}
                                                     << 6.0 << AxisSnap{3, 100};
    QTest::newRow("no lines and no grid") << Lines{} << 0 << Lines{5} << 6.0 << AxisSnap{};
}

void TestSnapping::along()
{
    QFETCH(Lines, lines);
    QFETCH(int, grid);
    QFETCH(Lines, coordinates);
    QFETCH(double, tolerance);
    QFETCH(AxisSnap, snap);
    QCOMPARE(snapAlong(lines, grid, coordinates, tolerance), snap);
}

void TestSnapping::toleranceFollowsTheZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("snaps");

    // The rows fit a reach of 6 screen pixels divided by the zoom: 6 at zoom 1, 1.5 at zoom 4 and
    // 24 at zoom 0.25.
    QTest::newRow("at actual size, a few pixels") << 1.0 << 6 << true;
    QTest::newRow("at actual size, no further") << 1.0 << 7 << false;
    QTest::newRow("magnified four times, the same reach on screen") << 4.0 << 2 << false;
    QTest::newRow("magnified four times, a pixel") << 4.0 << 1 << true;
    QTest::newRow("reduced to a quarter, much further on the picture") << 0.25 << 24 << true;
}

void TestSnapping::toleranceFollowsTheZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, offset);
    QFETCH(bool, snaps);
    QCOMPARE(snapAlong({100}, 0, {100 + offset}, snapTolerance(zoom)).line.has_value(), snaps);
}

void TestSnapping::pointAndBounds()
{
    const SnapTargets targets = snapTargets({400, 300}, {AreaShape(AreaRect{100, 100, 200, 150})},
                                            {}, 0);
    // The axes snap independently: x = 203 is 3 from the area's right edge, while y = 40 is 40
    // from the nearest line and stays put.
    const Snap point = snapPoint(targets, {203, 40}, 6);
    QCOMPARE(point.shift(), QPoint(-3, 0));
    QCOMPARE(point.x.line, std::optional(200));
    QVERIFY(!point.y.line);
    // A moved area snaps by its centre as well as its edges: its centre 152 to the other's 150.
    const Snap bounds = snapBounds(targets, QRect(QPoint(140, 290), QPoint(164, 302)), 6);
    // In y the bottom edge 302 and the centre 296 are both 3 away from 299. The expected -3 rather
    // than 3 means that the edge comes before the centre in a tie.
    QCOMPARE(bounds.shift(), QPoint(-2, -3));
    QCOMPARE(bounds.x.line, std::optional(150));
    QCOMPARE(bounds.y.line, std::optional(299));
}

void TestSnapping::square_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("corner");

    QTest::newRow("the larger side of the drag") << QPoint(10, 10) << QPoint(40, 20) << 1
                                                 << QPoint(40, 40);
    QTest::newRow("up and to the left") << QPoint(100, 100) << QPoint(90, 60) << 1
                                        << QPoint(60, 60);
    QTest::newRow("cut at the picture's edge") << QPoint(380, 10) << QPoint(420, 30) << 1
                                               << QPoint(399, 29);
    QTest::newRow("whole steps, rounded down") << QPoint(10, 10) << QPoint(47, 12) << 20
                                               << QPoint(30, 30);
    // The cut comes before the rounding: 50 is cut to the 29 pixels left up to 399, and then 20 is
    // the largest whole step. Rounding first would give 40 and then a cut to 29, which is no whole
    // step.
    QTest::newRow("whole steps within the room left") << QPoint(370, 10) << QPoint(420, 30) << 20
                                                      << QPoint(390, 30);
    QTest::newRow("less than a step gives no square") << QPoint(10, 10) << QPoint(25, 25) << 20
                                                      << QPoint(10, 10);
}

void TestSnapping::square()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, pixel);
    QFETCH(int, step);
    QFETCH(QPoint, corner);
    QCOMPARE(squareCorner(anchor, pixel, QRect(0, 0, 400, 300), step), corner);
}

void TestSnapping::angled_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("point");

    QTest::newRow("nearly level") << QPoint(150, 108) << QPoint(150, 100);
    QTest::newRow("nearly upright, upwards") << QPoint(95, 20) << QPoint(100, 20);
    // The pixel goes to the nearest point on the diagonal, which averages the two distances: 40
    // across and 50 down become 45 each. In the next row 40 and 38 become 39.
    QTest::newRow("near the diagonal down and right") << QPoint(140, 150) << QPoint(145, 145);
    QTest::newRow("near the other diagonal") << QPoint(60, 138) << QPoint(61, 139);
    QTest::newRow("the point itself") << QPoint(100, 100) << QPoint(100, 100);
}

void TestSnapping::angled()
{
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, point);
    QCOMPARE(angledPoint({100, 100}, pixel), point);
}

QTEST_APPLESS_MAIN(TestSnapping)
#include "tst_snapping.moc"

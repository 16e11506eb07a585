/*
 * Checks the pure geometry functions of the picture view: building, clamping and moving
 * rectangles, zoom steps and mapping, placing a window and choosing a decode size. Qt Test runs a
 * function once for each row that its _data partner adds, and QFETCH reads a column by name and
 * type, so the two halves must agree on both. The right and bottom edges of a rectangle are its
 * last pixels and belong to it. No test keeps state for another, and none opens a window.
 */
#include "picture/geometry.h"
#include "picture/picturewindow.h"

#include <QTest>

using namespace quillet;

// A test table keeps its cells as QVariant values, so a type of our own needs this declaration
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(quillet::AreaRect)
Q_DECLARE_METATYPE(quillet::Grip)

namespace {

// Left, top, right, bottom: the order of the coordinates text.
AreaRect r(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}

} // namespace

namespace QTest {
// With this specialization a failed QCOMPARE prints both rectangles as coordinates text. It must
// stand before the first comparison that uses it.
template <>
char *toString(const AreaRect &rect)
{
    // Qt Test frees the returned text with delete[], so it must come from qstrdup and not point
    // into the temporary byte array.
    return qstrdup(coordinatesText(rect).toLatin1());
}
} // namespace QTest

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void rectBetween_data();
    void rectBetween();
    void clampedRect_data();
    void clampedRect();
    void draggedRect_data();
    void draggedRect();
    void nudge_data();
    void nudge();
    void zoomSteps_data();
    void zoomSteps();
    void fitZoom_data();
    void fitZoom();
    void mapping_data();
    void mapping();
    void placeBeside_data();
    void placeBeside();
    void placeOnTheScreenAtEveryScale_data();
    void placeOnTheScreenAtEveryScale();
    void decodeSize_data();
    void decodeSize();
};

void TestGeometry::rectBetween_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<AreaRect>("rect");

    // In the first three rows different corners of one rectangle are dragged between, and the
    // result must be the same 10,20,30,40: the order of the two points must not matter.
    QTest::newRow("a drag down and right keeps its corners") << QPoint(10, 20) << QPoint(30, 40)
                                                             << r(10, 20, 30, 40);
    QTest::newRow("a drag up and left swaps both") << QPoint(30, 40) << QPoint(10, 20)
                                                   << r(10, 20, 30, 40);
    QTest::newRow("a drag down and left swaps the sides") << QPoint(30, 20) << QPoint(10, 40)
                                                          << r(10, 20, 30, 40);
    // Both edges count, so equal points give width 1 and not an empty rectangle.
    QTest::newRow("one pixel is a rectangle of one pixel") << QPoint(5, 5) << QPoint(5, 5)
                                                           << r(5, 5, 5, 5);
}

void TestGeometry::rectBetween()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(AreaRect, rect);
    // The namespace must be written out: inside the class the plain name finds the test slot of
    // the same name, which takes no arguments.
    QCOMPARE(quillet::rectBetween(from, to), rect);
}

void TestGeometry::clampedRect_data()
{
    QTest::addColumn<AreaRect>("rect");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<AreaRect>("clamped");

    QTest::newRow("an area inside the picture stays as it is")
        << r(10, 10, 100, 50) << QSize(640, 480) << r(10, 10, 100, 50);
    // A picture 640 wide has the columns 0 to 639. Only the edge outside is pulled in: 700 becomes
    // 639 while 600 stays, so clamping may shrink an area.
    QTest::newRow("past the right of a small picture it stops at the last column")
        << r(600, 10, 700, 50) << QSize(640, 480) << r(600, 10, 639, 50);
    QTest::newRow("past the bottom of a small picture it stops at the last row")
        << r(10, 400, 100, 500) << QSize(640, 480) << r(10, 400, 100, 479);
    QTest::newRow("left of and above the picture it starts at nought")
        << r(-5, -9, 100, 50) << QSize(640, 480) << r(0, 0, 100, 50);
    QTest::newRow("on a large picture it passes 999 and stops at the last pixel")
        << r(900, 900, 2500, 1200) << QSize(2000, 2000) << r(900, 900, 1999, 1200);
    // Both 2200 and 2300 are clamped to 1999, which leaves an area one column wide. The result is
    // still a valid rectangle with left not beyond right.
    QTest::newRow("wholly beyond the picture it shrinks onto its edge")
        << r(2200, 10, 2300, 50) << QSize(2000, 2000) << r(1999, 10, 1999, 50);
    // QSize() is an invalid size and stands for no picture. The bounds then reach to 32767, so
    // 40000 is cut and 900 is left alone.
    QTest::newRow("with no picture the whole range of the page is open")
        << r(900, 0, 40000, 50) << QSize() << r(900, 0, 32767, 50);
}

void TestGeometry::clampedRect()
{
    QFETCH(AreaRect, rect);
    QFETCH(QSize, picture);
    QFETCH(AreaRect, clamped);
    QCOMPARE(quillet::clampedRect(rect, areaBounds(picture)), clamped);
}

void TestGeometry::draggedRect_data()
{
    QTest::addColumn<Grip>("grip");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<AreaRect>("rect");

    // The rows start from the area 100,100,199,149, so a delta of 10,-5 adds 10 to left and right
    // and takes 5 from top and bottom.
    QTest::newRow("the inside moves the whole area") << Grip::Inside << QPoint(10, -5)
                                                     << r(110, 95, 209, 144);
    // The right edge has room for 639 - 199 = 440 pixels, so the move is cut from 500 to 440 for
    // both sides. Clamping the edges one by one would squeeze the area instead.
    QTest::newRow("moving past the picture's edge stops there with the size kept")
        << Grip::Inside << QPoint(500, 0) << r(540, 100, 639, 149);
    // The vertical 30 of the delta must be ignored, since this grip holds only the right edge.
    QTest::newRow("the right handle moves the right edge only") << Grip::Right << QPoint(20, 30)
                                                                << r(100, 100, 219, 149);
    QTest::newRow("the top left handle moves two edges") << Grip::TopLeft << QPoint(-10, -20)
                                                         << r(90, 80, 199, 149);
    // The left edge goes to 100 + 150 = 250, past the right edge at 199. The two are then
    // exchanged, so that left stays the smaller: 199 to 250.
    QTest::newRow("the left handle past the right edge turns the area round")
        << Grip::Left << QPoint(150, 0) << r(199, 100, 250, 149);
    // The bottom edge would reach 149 + 1000 and is held at row 479. A resize clamps the dragged
    // edge alone, and the top stays at 100.
    QTest::newRow("the bottom handle stops at the picture's last row")
        << Grip::Bottom << QPoint(0, 1000) << r(100, 100, 199, 479);
}

void TestGeometry::draggedRect()
{
    QFETCH(Grip, grip);
    QFETCH(QPoint, delta);
    QFETCH(AreaRect, rect);
    QCOMPARE(quillet::draggedRect(r(100, 100, 199, 149), grip, delta, areaBounds({640, 480})),
             rect);
}

void TestGeometry::nudge_data()
{
    QTest::addColumn<AreaRect>("rect");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<AreaRect>("nudged");

    QTest::newRow("one pixel right") << r(10, 10, 20, 20) << QPoint(1, 0) << QSize(640, 480)
                                     << r(11, 10, 21, 20);
    QTest::newRow("left at the left edge stays") << r(0, 10, 20, 20) << QPoint(-1, 0)
                                                 << QSize(640, 480) << r(0, 10, 20, 20);
    // The bottom edge at 475 has only 4 rows left before 479, so the step of 10 becomes 4 and the
    // height is kept.
    QTest::newRow("ten down near the bottom stops at the last row")
        << r(10, 465, 20, 475) << QPoint(0, 10) << QSize(640, 480) << r(10, 469, 20, 479);
    // The same at the other end: the top at 4 allows 4 rows up, and the bottom follows from 14 to
    // 10.
    QTest::newRow("ten up near the top stops at the first row")
        << r(10, 4, 20, 14) << QPoint(0, -10) << QSize(640, 480) << r(10, 0, 20, 10);
    QTest::newRow("right past 999 of a large picture") << r(900, 10, 999, 20) << QPoint(1, 0)
                                                        << QSize(3000, 3000)
                                                        << r(901, 10, 1000, 20);
}

void TestGeometry::nudge()
{
    QFETCH(AreaRect, rect);
    QFETCH(QPoint, step);
    QFETCH(QSize, picture);
    QFETCH(AreaRect, nudged);
    QCOMPARE(movedRect(rect, step, areaBounds(picture)), nudged);
}

void TestGeometry::zoomSteps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");

    QTest::newRow("from actual size one step either way") << 1.0 << 1.5 << 2.0 / 3;
    // A fitted zoom need not be one of the fixed steps. From 0.3 the next step up is a third and
    // the next down a quarter, and neither is skipped.
    QTest::newRow("from a fitted zoom to the steps beside it") << 0.3 << 1.0 / 3 << 0.25;
    // At either limit the step outwards returns the limit itself, while the step back must still
    // work: 16 goes down to 12.
    QTest::newRow("at 16x in stays at the limit") << 16.0 << 16.0 << 12.0;
    QTest::newRow("at a sixteenth out stays at the limit") << 1.0 / 16 << 1.0 / 12 << 1.0 / 16;
}

void TestGeometry::zoomSteps()
{
    QFETCH(double, zoom);
    QFETCH(double, in);
    QFETCH(double, out);
    // QCOMPARE compares doubles with a small relative tolerance, so a step such as 2.0 / 3 need
    // not match to the last bit.
    QCOMPARE(zoomedIn(zoom), in);
    QCOMPARE(zoomedOut(zoom), out);
}

void TestGeometry::fitZoom_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("zoom");

    // The smaller ratio wins, or part of the picture would be cut off: 600 / 6000 = 0.1 against
    // 400 / 2000 = 0.2.
    QTest::newRow("a wide picture fits its width") << QSize(6000, 2000) << QSize(600, 400)
                                                   << 0.1;
    QTest::newRow("a tall picture fits its height") << QSize(500, 2000) << QSize(600, 400)
                                                    << 0.2;
    // The plain ratio would be 400 / 10 = 40, which is held at the upper limit of 16. The next row
    // has 600 / 100000 = 0.006 and is held at the lower limit.
    QTest::newRow("a tiny picture stops at 16x") << QSize(10, 10) << QSize(600, 400) << 16.0;
    QTest::newRow("a vast picture stops at a sixteenth") << QSize(100000, 100) << QSize(600, 400)
                                                         << 1.0 / 16;
}

void TestGeometry::fitZoom()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, viewport);
    QFETCH(double, zoom);
    QCOMPARE(quillet::fitZoom(picture, viewport), zoom);
}

void TestGeometry::mapping_data()
{
    QTest::addColumn<QPointF>("view");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPointF>("picture");
    QTest::addColumn<QPoint>("pixel");

    QTest::newRow("at actual size a view pixel is a picture pixel")
        << QPointF(30, 40) << 1.0 << QPointF(100, 200) << QPointF(130, 240) << QPoint(130, 240);
    // The picture point is the origin plus the view point divided by the zoom: 100 + 30 / 4 =
    // 107.5 and 200 + 40 / 4 = 210. The pixel is the one that holds this point, 107 and not 108.
    QTest::newRow("at 4x four view pixels make one picture pixel")
        << QPointF(30, 40) << 4.0 << QPointF(100, 200) << QPointF(107.5, 210) << QPoint(107, 210);
    QTest::newRow("at a half one view pixel spans two picture pixels")
        << QPointF(30, 40) << 0.5 << QPointF(0, 0) << QPointF(60, 80) << QPoint(60, 80);
    // -8 / 16 = -0.5 lies in pixel -1. Cutting off the fraction would give 0 and make a point
    // outside the picture look like its first column.
    QTest::newRow("at 16x left of the origin is a negative pixel")
        << QPointF(-8, 8) << 16.0 << QPointF(0, 0) << QPointF(-0.5, 0.5) << QPoint(-1, 0);
}

void TestGeometry::mapping()
{
    QFETCH(QPointF, view);
    QFETCH(double, zoom);
    QFETCH(QPointF, origin);
    QFETCH(QPointF, picture);
    QFETCH(QPoint, pixel);
    QCOMPARE(pictureAt(view, zoom, origin), picture);
    // The way back must give the view point it started from, so a change to one of the two
    // mappings needs the same change in the other.
    QCOMPARE(viewAt(picture, zoom, origin), view);
    QCOMPARE(pixelAt(picture), pixel);
}

void TestGeometry::placeBeside_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("place");

    // The screen is 1920 x 1080; the window needs at least 320 x 240.
    QTest::newRow("with room to the right it stands beside, tops level")
        << QRect(10, 20, 500, 400) << QSize(800, 600) << QRect(510, 20, 800, 600);
    // At 700 the window would end at 1300, below the screen, so its top is raised to 1080 - 600 =
    // 480.
    QTest::newRow("beside it low on the screen it is raised to fit")
        << QRect(10, 700, 500, 300) << QSize(800, 600) << QRect(510, 480, 800, 600);
    // The main frame ends at 1500, which leaves 420 columns. That is at least the 320 needed, so
    // the window gets narrower rather than going below.
    QTest::newRow("with less room to the right it narrows to that room")
        << QRect(1000, 20, 500, 300) << QSize(800, 600) << QRect(1500, 20, 420, 600);
    // Only 20 columns are left to the right, so the window goes below, at 20 + 300 = 320. Starting
    // at 1700 it would run off the screen, so it is shifted left to 1920 - 800 = 1120.
    QTest::newRow("without room for the least width it stands below, left sides level")
        << QRect(1700, 20, 200, 300) << QSize(800, 600) << QRect(1120, 320, 800, 600);
    QTest::newRow("below it shortens to the room there")
        << QRect(1700, 200, 200, 500) << QSize(800, 600) << QRect(1120, 700, 800, 380);
    // The width is first cut to the 1920 of the screen, after which only 0 is left as a starting
    // column.
    QTest::newRow("below and too wide for the screen it starts at the screen's left")
        << QRect(100, 20, 1800, 300) << QSize(2000, 600) << QRect(0, 320, 1920, 600);
    QTest::newRow("taller than the screen beside it, it takes the screen's height")
        << QRect(10, 20, 500, 400) << QSize(800, 1400) << QRect(510, 0, 800, 1080);
}

void TestGeometry::placeOnTheScreenAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    // addRow formats the row name in the manner of printf, so the percent sign is doubled.
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0})
        QTest::addRow("at %d %%", int(scale * 100)) << scale;
}

// A 1920 x 1080 screen counts fewer pixels as it magnifies, while the main window keeps its
// own size: the picture window stays wholly on the screen, wherever the main window stands.
void TestGeometry::placeOnTheScreenAtEveryScale()
{
    QFETCH(double, scale);
    // At a scale of 3 the screen counts 640 x 360, less than the height of the main window. There
    // is then no free room beside or below it, so this test asks only that the frame lies on the
    // screen and not that it avoids the main window.
    const QRect screen(0, 0, qRound(1920 / scale), qRound(1080 / scale));
    const QSize main(640, 460);
    // The main window stands at the top left, in the middle and at the bottom right.
    // QRect::right() is the last column, so a window 640 wide that ends there starts 639 before
    // it.
    for (const QPoint &at : {QPoint(0, 0), screen.center() - QPoint(320, 230),
                             QPoint(screen.right() - 639, screen.bottom() - 459)}) {
        const QRect frame =
            besideFrame(QRect(at, main), QSize(820, 640), QSize(340, 280), screen);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
    }
}

void TestGeometry::placeBeside()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, wanted);
    QFETCH(QRect, place);
    const QRect at = besideFrame(mainFrame, wanted, QSize(320, 240), QRect(0, 0, 1920, 1080));
    QCOMPARE(at, place);
    // Touching is allowed: a frame at 10 with width 500 covers columns up to 509, and the picture
    // window may start at 510.
    QVERIFY(!at.intersects(mainFrame));
}

void TestGeometry::decodeSize_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<bool>("canScale");
    QTest::addColumn<QSize>("decoded");

    // The budget is 16 MB: four million pixels.
    QTest::newRow("a picture that fits is decoded whole") << QSize(2000, 2000) << true
                                                          << QSize(2000, 2000);
    // 20000 x 5000 is halved to 10000 x 2500, 5000 x 1250 and 2500 x 625. The step before the last
    // still has 6.25 million pixels, so three halvings are needed.
    QTest::newRow("a picture too big is halved until it fits")
        << QSize(20000, 5000) << true << QSize(2500, 625);
    // (4001 + 1) / 2 = 2001 and (2001 + 1) / 2 = 1001. Rounding up also keeps a side of one pixel
    // from becoming nought.
    QTest::newRow("an odd size rounds its halves up") << QSize(4001, 2001) << true
                                                      << QSize(2001, 1001);
    // The invalid QSize() is the sign of refusal, which a caller must tell apart from a size to
    // decode to.
    QTest::newRow("a picture too big that cannot be scaled is refused") << QSize(20000, 20000)
                                                                        << false << QSize();
}

void TestGeometry::decodeSize()
{
    QFETCH(QSize, natural);
    QFETCH(bool, canScale);
    QFETCH(QSize, decoded);
    QCOMPARE(quillet::decodeSize(natural, 16 * 1024 * 1024, canScale), decoded);
}

// This main function creates no application object, so the functions tested here must work without
// one. The moc output is included after it because the Q_OBJECT class is defined in this source
// file.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"

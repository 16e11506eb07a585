/*
 * Tests the aids for exact drawing: snapping to edges, centres and the grid, the Shift
 * constraints, grid steps for the arrow keys, and the arrange menu. The snap and grid switches sit
 * in the canvas's SnapAid and are written to the settings, which outlive a window, so the settings
 * are emptied before each test. Drawn areas are read from the canvas signal, and moved or arranged
 * ones from the document.
 */
#include "testshapes.h"
#include "windowfixture.h"

#include "picture/arrangemenu.h"
#include "picture/snapaid.h"

#include <QGraphicsLineItem>
#include <QSettings>
#include <QStandardPaths>

#include <QMenu>
#include <QTest>

using namespace quillet;

namespace {

QAction *itemOf(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    // qFatal ends the whole run, so a misspelt or renamed item shows at once and a caller never
    // gets a null action. The text must match exactly, ampersand included.
    qFatal("no such item");
}

// The guide lines shown on the canvas, as "x 100" or "y 40".
QStringList guidesShown(WindowFixture &f)
{
    QStringList guides;
    for (QGraphicsItem *item : f.canvas().scene()->items()) {
        // The cast gives null for items of another type. Hidden lines are passed over too, since a
        // line may stay in the scene without being shown.
        const auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
        if (!line || !line->isVisible())
            continue;
        const QLineF along = line->line();
        // Equal x at both ends means an upright line. Guides run through the middle of a pixel, so
        // half a pixel is taken off: a line at 200.5 is reported as "x 200".
        guides << (along.x1() == along.x2() ? u"x %1"_qs.arg(along.x1() - 0.5)
                                            : u"y %1"_qs.arg(along.y1() - 0.5));
    }
    // The scene returns its items in stacking order, so sorting gives the tests a fixed order to
    // compare with.
    guides.sort();
    return guides;
}

} // namespace

class TestPrecision : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void arrangeFollowsTheSelectionAndIsOneStep();
    void snappedDrag_data();
    void snappedDrag();
    void snappedMoveShowsItsGuidesUntilTheRelease();
    void shiftSquaresARectangleAndAnglesAPolygonsEdge();
    void arrowKeysMoveByAGridStepWithTheGridShown();
    void gridAndSnapAreKeptInTheSettings();
};

void TestPrecision::initTestCase()
{
    // Turns QStandardPaths to its separate test locations, before the first window is made.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPrecision::init()
{
    // Qt Test calls init() before each test function and each data row. With the settings empty, a
    // new window starts with grid and snap off.
    QSettings().clear();
}

void TestPrecision::snappedDrag_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<AreaShape>("drawn");

    // Another area stands at 200..260 x 50..90; the picture is 400 x 300.
    QTest::newRow("snapping off draws where the pointer is")
        << false << false << Qt::KeyboardModifiers() << QPoint(197, 88)
        << AreaShape(AreaRect{103, 22, 197, 88});
    // The press at 103,22 goes to the grid point 100,20. The release at 197,88 goes to the other
    // area's left edge at 200 and its bottom edge at 90.
    QTest::newRow("the corners snap to the other area's edge, the press to the grid")
        << true << true << Qt::KeyboardModifiers() << QPoint(197, 88)
        << AreaShape(AreaRect{100, 20, 200, 90});
    QTest::newRow("without the grid the press stays, the other corner snaps")
        << true << false << Qt::KeyboardModifiers() << QPoint(197, 88)
        << AreaShape(AreaRect{103, 22, 200, 90});
    QTest::newRow("to the picture's edge") << true << false << Qt::KeyboardModifiers()
                                           << QPoint(395, 296)
                                           << AreaShape(AreaRect{103, 22, 399, 299});
    // The centre of the other area is (200 + 260) / 2 = 230, so 233 is pulled back by 3. Row 140
    // has nothing near it and stays.
    QTest::newRow("to the other area's centre") << true << false << Qt::KeyboardModifiers()
                                                << QPoint(233, 140)
                                                << AreaShape(AreaRect{103, 22, 230, 140});
    QTest::newRow("Alt turns it off for the drag")
        << true << true << Qt::KeyboardModifiers(Qt::AltModifier) << QPoint(197, 88)
        << AreaShape(AreaRect{103, 22, 197, 88});
}

void TestPrecision::snappedDrag()
{
    QFETCH(bool, snap);
    QFETCH(bool, grid);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, to);
    QFETCH(AreaShape, drawn);
    WindowFixture f;
    f.addArea(u"200,050,260,090"_qs);
    SnapAid &aid = f.canvas().snapAid();
    aid.snap->setChecked(snap);
    aid.grid->setChecked(grid);
    QSignalSpy drawnSpy(&f.canvas(), &PictureCanvas::areaDrawn);
    f.press(f.viewOfPixel(103, 22));
    // Only this first move carries the modifier, and the later ones come without it. Alt must
    // therefore count for the rest of the drag, and it also frees the starting corner, which stays
    // at 103,22 although the grid is on.
    f.moveTo(f.viewOfPixel(150, 50), modifiers);
    f.moveTo(f.viewOfPixel(to.x(), to.y()));
    f.release(f.viewOfPixel(to.x(), to.y()));
    QCOMPARE(drawnSpy.count(), 1);
    QCOMPARE(drawnSpy.last().first().value<AreaShape>(), drawn);
    QCOMPARE(guidesShown(f), QStringList());
}

void TestPrecision::snappedMoveShowsItsGuidesUntilTheRelease()
{
    WindowFixture f;
    f.addArea(u"200,050,260,090"_qs);
    f.addArea(u"010,200,050,240"_qs);
    f.canvas().snapAid().snap->setChecked(true);
    f.select(1);
    // Its right edge comes within three pixels of the other's left edge, its top within two
    // of the other's bottom.
    f.press(f.viewOfPixel(30, 220));
    f.moveTo(f.viewOfPixel(100, 150));
    // The pointer has gone 147 right and 108 up, which puts the area at 157,92,197,132. Snapping
    // adds 3 across and takes 2 off downwards, so it ends at 160,90,200,130 with its size kept.
    f.moveTo(f.viewOfPixel(177, 112));
    QCOMPARE(guidesShown(f), QStringList({u"x 200"_qs, u"y 90"_qs}));
    f.release(f.viewOfPixel(177, 112));
    QCOMPARE(f.document.at(1).geometry.rect(), (AreaRect{160, 90, 200, 130}));
    // The guides belong to the drag, so the release must remove them.
    QCOMPARE(guidesShown(f), QStringList());
    QCOMPARE(f.document.undoStack().undoText(), u"Move area 2"_qs);
}

void TestPrecision::shiftSquaresARectangleAndAnglesAPolygonsEdge()
{
    WindowFixture f;
    QSignalSpy drawnSpy(&f.canvas(), &PictureCanvas::areaDrawn);
    f.press(f.viewOfPixel(100, 100));
    f.moveTo(f.viewOfPixel(130, 110));
    // The pointer is 60 across and 20 down from the press. The longer way sets both sides, which
    // gives 160,160 as the far corner.
    f.moveTo(f.viewOfPixel(160, 120), Qt::ShiftModifier);
    f.release(f.viewOfPixel(160, 120), Qt::ShiftModifier);
    QCOMPARE(drawnSpy.last().first().value<AreaShape>(), AreaShape(AreaRect{100, 100, 160, 160}));

    QTest::keyClick(&f.canvas(), Qt::Key_P);
    f.click(f.viewOfPixel(50, 50));
    // The edge from 50,50 is almost level, so the point is put on row 50 instead of 57.
    f.click(f.viewOfPixel(120, 57), Qt::ShiftModifier);
    // Measured from the corrected point 120,50, the way is 40 across and 45 down, close to a slope
    // of 45 degrees. The point is set 43 away in both directions, at 163,93.
    f.click(f.viewOfPixel(160, 95), Qt::ShiftModifier);
    QTest::keyClick(&f.canvas(), Qt::Key_Return);
    QCOMPARE(drawnSpy.last().first().value<AreaShape>(),
             AreaShape(AreaPolygon{{{50, 50}, {120, 50}, {163, 93}}}));
}

void TestPrecision::arrowKeysMoveByAGridStepWithTheGridShown()
{
    WindowFixture f;
    f.addArea(u"010,010,050,030"_qs);
    f.select(0);
    QTest::keyClick(&f.canvas(), Qt::Key_Right);
    QCOMPARE(f.document.at(0).geometry.rect(), (AreaRect{11, 10, 51, 30}));
    f.canvas().snapAid().grid->setChecked(true);
    f.canvas().snapAid().setSpacing(8);
    // The area moves by one spacing and is not pulled onto the grid lines: 11 + 8 = 19 is no
    // multiple of 8. The key after it does the same downwards, from 10 to 18.
    QTest::keyClick(&f.canvas(), Qt::Key_Right);
    QTest::keyClick(&f.canvas(), Qt::Key_Down);
    QCOMPARE(f.document.at(0).geometry.rect(), (AreaRect{19, 18, 59, 38}));
}

void TestPrecision::gridAndSnapAreKeptInTheSettings()
{
    {
        // The inner block destroys this window before the next one is made, so the second can know
        // the values only from the settings.
        WindowFixture f;
        QVERIFY(!f.canvas().snapAid().grid->isChecked());
        QVERIFY(!f.canvas().snapAid().snap->isChecked());
        // The key S switches snapping on, here sent to the window and not to the canvas.
        QTest::keyClick(&f.window, Qt::Key_S);
        QVERIFY(f.canvas().snapAid().snap->isChecked());
        f.canvas().snapAid().grid->setChecked(true);
        f.canvas().snapAid().setSpacing(25);
    }
    WindowFixture again;
    QVERIFY(again.canvas().snapAid().grid->isChecked());
    QVERIFY(again.canvas().snapAid().snap->isChecked());
    QCOMPARE(again.canvas().snapAid().spacing(), 25);
    // With the grid on, the arrow keys take the grid spacing as their step.
    QCOMPARE(again.canvas().snapAid().nudgeStep(), 25);
}

void TestPrecision::arrangeFollowsTheSelectionAndIsOneStep()
{
    WindowFixture f;
    f.addArea(u"010,010,050,030"_qs);
    f.addArea(u"100,100,150,140"_qs);
    f.addArea(u"060,200,090,250"_qs);
    auto *arrange = f.window.findChild<ArrangeMenu *>();
    QVERIFY(arrange);
    QAction *left = itemOf(*arrange, u"Align &left"_qs);
    QVERIFY(!arrange->menuAction()->isEnabled());

    f.select(1);
    // Aligning needs a second area to align with, so one selected area is not enough.
    QVERIFY(!left->isEnabled());
    f.click(f.viewOfPixel(70, 210), Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), (QList<int>{1, 2}));
    QVERIFY(arrange->menuAction()->isEnabled());
    QVERIFY(left->isEnabled());

    const int steps = f.document.undoStack().count();
    left->trigger();
    QCOMPARE(f.document.undoStack().count(), steps + 1);
    QCOMPARE(f.document.undoStack().undoText(), u"Align left"_qs);
    // The leftmost edge of the selection is 60, so row 1 moves left by 40 and keeps its size,
    // while row 2 is there already. Row 0 starts at 10 but is not selected, so it neither moves
    // nor sets the edge.
    QCOMPARE(f.document.at(1).geometry.rect(), (AreaRect{60, 100, 110, 140}));
    QCOMPARE(f.document.at(2).geometry.rect(), (AreaRect{60, 200, 90, 250}));
    QCOMPARE(f.document.at(0).geometry.rect(), (AreaRect{10, 10, 50, 30}));

    itemOf(*arrange, u"Same &size"_qs)->trigger();
    QCOMPARE(f.document.undoStack().undoText(), u"Same size"_qs);
    // Row 2 takes the size of row 1, whose edges lie 50 and 40 apart, and keeps its own top left
    // corner: 60 + 50 = 110 and 200 + 40 = 240.
    QCOMPARE(f.document.at(2).geometry.rect(), (AreaRect{60, 200, 110, 240}));
    // Two undos are needed, one for the size and one for the alignment.
    f.document.undoStack().undo();
    f.document.undoStack().undo();
    QCOMPARE(f.document.at(1).geometry.rect(), (AreaRect{100, 100, 150, 140}));

    f.document.deleteEntry(2);
    QVERIFY(!left->isEnabled()); // one area is left selected
}

QTEST_MAIN(TestPrecision)
#include "tst_precision.moc"

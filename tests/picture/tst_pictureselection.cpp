/*
 * Drives the picture window with simulated clicks, drags and keys, and checks how a selection of
 * several areas is built, moved, nudged and deleted. The results are read back from the selected
 * rows, the rectangles in the document and the undo stack. Rows count from 0, while the status bar
 * counts areas from 1. The last test works with pixels instead: it compares a view whose selection
 * has changed with one drawn for that selection from the start.
 */
#include "windowfixture.h"

using namespace quillet;
using Rows = QList<int>;

namespace {

// Three areas on the 400 x 300 picture at actual size: two side by side, one apart below.
struct ThreeAreas : WindowFixture {
    // Adding an area is itself an undo step, so a test starts with three steps on the stack and
    // must count its own from there.
    ThreeAreas()
    {
        addArea(QStringLiteral("010,010,049,049"));
        addArea(QStringLiteral("060,010,099,049"));
        addArea(QStringLiteral("010,200,049,239"));
    }

    QPoint inside(int row)
    {
        // The point comes from where the area stands now, so after a move the same call gives
        // another place. For row 0 the middle pixel is (10 + 49) / 2 = 29 both ways.
        const AreaRect rect = rectOf(row);
        return viewOfPixel((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    // The row must hold a rectangle, since the result of rect() is dereferenced without a test.
    // The areas added by these tests are rectangles.
    AreaRect rectOf(int row) const { return *document.at(row).geometry.rect(); }
    // The count includes steps that were undone and can still be redone, so it does not fall after
    // an undo.
    int steps() { return document.undoStack().count(); }
};

} // namespace

class TestPictureSelection : public QObject {
    Q_OBJECT
private slots:
    void clicksWithModifiersBuildTheSelection();
    void shiftDragOnAnEmptyPlaceSelectsByBand();
    void dragMovesTheWholeSelectionAsOneStep();
    void theSelectionStopsAtThePicturesEdgeTogether();
    void nudgeAndDeleteActOnTheWholeSelection();
    void statusBarSaysWhichAreaLiesOver();
    void aSelectionChangeLeavesTheViewAsIfDrawnAfresh_data();
    void aSelectionChangeLeavesTheViewAsIfDrawnAfresh();
};

void TestPictureSelection::clicksWithModifiersBuildTheSelection()
{
    ThreeAreas f;
    f.click(f.inside(0));
    f.click(f.inside(2), Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), (Rows{0, 2}));
    // Ctrl switches one area and keeps the rest: here it adds row 1, and further down it takes out
    // row 0. The rows come back in document order, not in the order of the clicks.
    f.click(f.inside(1), Qt::ControlModifier);
    QCOMPARE(f.selectedRows(), (Rows{0, 1, 2}));
    QVERIFY2(f.statusText().contains("3 areas selected"), qPrintable(f.statusText()));
    f.click(f.inside(0), Qt::ControlModifier);
    QCOMPARE(f.selectedRows(), (Rows{1, 2}));
    // A plain click on one of them selects it alone.
    f.click(f.inside(2));
    QCOMPARE(f.selectedRows(), (Rows{2}));
    QCOMPARE(f.document.undoStack().count(), 3); // the three adds only
}

void TestPictureSelection::shiftDragOnAnEmptyPlaceSelectsByBand()
{
    ThreeAreas f;
    // Row 2 lies outside the band. It must still be selected afterwards, which shows that the band
    // adds to the selection and does not replace it.
    f.select(2);
    // Round the two upper areas, from an empty place.
    f.drag(f.viewOfPixel(5, 5), f.viewOfPixel(120, 60), Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), (Rows{0, 1, 2}));
    QCOMPARE(f.document.count(), 3); // no area drawn

    // A band that cuts through an area leaves it out.
    f.select(2);
    // The band ends at column 80, in the middle of the area from 60 to 99, so only row 0 lies
    // wholly inside and joins row 2.
    f.drag(f.viewOfPixel(5, 5), f.viewOfPixel(80, 60), Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), (Rows{0, 2}));
}

void TestPictureSelection::dragMovesTheWholeSelectionAsOneStep()
{
    ThreeAreas f;
    f.click(f.inside(0));
    f.click(f.inside(2), Qt::ShiftModifier);
    const int steps = f.steps();
    // The upper area has only 10 rows above it, so the delta of 30,-20 becomes 30,-10 for both
    // areas. Cutting it for one alone would change the distance between them.
    f.drag(f.inside(2), f.inside(2) + QPoint(30, -20));
    QCOMPARE(f.rectOf(0), (AreaRect{40, 0, 79, 39})); // stopped by the top edge: 10 up only
    QCOMPARE(f.rectOf(2), (AreaRect{40, 190, 79, 229}));
    // Row 1 is not selected and stays put, although row 0 now overlaps it.
    QCOMPARE(f.rectOf(1), (AreaRect{60, 10, 99, 49}));
    QCOMPARE(f.selectedRows(), (Rows{0, 2}));
    QCOMPARE(f.steps(), steps + 1);
    // A single undo must bring both areas back.
    f.document.undoStack().undo();
    QCOMPARE(f.rectOf(0), (AreaRect{10, 10, 49, 49}));
    QCOMPARE(f.rectOf(2), (AreaRect{10, 200, 49, 239}));
}

void TestPictureSelection::theSelectionStopsAtThePicturesEdgeTogether()
{
    ThreeAreas f;
    f.click(f.inside(1));
    f.click(f.inside(2), Qt::ShiftModifier);
    // The two areas together span 10 to 99 across and 10 to 239 down. That leaves 10 columns to
    // the left and 299 - 239 = 60 rows below, so -100,300 becomes -10,60 for both.
    f.drag(f.inside(1), f.inside(1) + QPoint(-100, 300));
    // The lower area meets the bottom edge; the other keeps its distance to it.
    QCOMPARE(f.rectOf(2), (AreaRect{0, 260, 39, 299}));
    QCOMPARE(f.rectOf(1), (AreaRect{50, 70, 89, 109}));
}

void TestPictureSelection::nudgeAndDeleteActOnTheWholeSelection()
{
    ThreeAreas f;
    f.click(f.inside(0));
    f.click(f.inside(1), Qt::ShiftModifier);
    const int steps = f.steps();
    // With Shift an arrow key moves by ten pixels, without it by one: together 1 to the right and
    // 10 down.
    QTest::keyClick(&f.canvas(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&f.canvas(), Qt::Key_Right);
    QCOMPARE(f.rectOf(0), (AreaRect{11, 20, 50, 59}));
    QCOMPARE(f.rectOf(1), (AreaRect{61, 20, 100, 59}));
    QCOMPARE(f.steps(), steps + 1); // a run of nudges of the same areas is one step

    QTest::keyClick(&f.canvas(), Qt::Key_Delete);
    QCOMPARE(f.document.count(), 1);
    // With rows 0 and 1 gone, the former row 2 is now row 0. The undo that follows must put both
    // areas back in their old rows.
    QCOMPARE(f.rectOf(0), (AreaRect{10, 200, 49, 239}));
    f.document.undoStack().undo();
    QCOMPARE(f.document.count(), 3);
    QCOMPARE(f.rectOf(1), (AreaRect{61, 20, 100, 59}));
    f.document.undoStack().undo();
    QCOMPARE(f.rectOf(0), (AreaRect{10, 10, 49, 49}));
}

void TestPictureSelection::statusBarSaysWhichAreaLiesOver()
{
    ThreeAreas f;
    f.addArea(QStringLiteral("040,040,070,070")); // over the corners of 1 and 2
    // Row 3 is area 4 in the text. An area with a lower number lies on top, so area 4 is the one
    // that is partly covered, and area 2 gets no such note when it is selected.
    f.select(3);
    QVERIFY2(f.statusText().contains("Area 4 lies partly under area 1"), qPrintable(f.statusText()));
    f.select(1);
    QVERIFY2(!f.statusText().contains("lies partly under"), qPrintable(f.statusText()));
    // Moved clear of the others, it lies under none.
    f.select(3);
    // The middle of area 4 is pixel 55,55, which lies outside the two areas above it, so the press
    // takes hold of area 4 and not of one of them.
    f.drag(f.inside(3), f.inside(3) + QPoint(200, 100));
    QVERIFY2(!f.statusText().contains("lies partly under"), qPrintable(f.statusText()));
}

QTEST_MAIN(TestPictureSelection)
#include "tst_pictureselection.moc"

void TestPictureSelection::aSelectionChangeLeavesTheViewAsIfDrawnAfresh_data()
{
    QTest::addColumn<QList<AreaShape>>("areas");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after"); // -1 for none

    const AreaShape left = AreaRect{10, 10, 49, 49};
    const AreaShape right = AreaRect{60, 10, 99, 49};
    const AreaShape far = AreaRect{300, 220, 390, 290};
    // Its number stands beside its first point, past its right edge, over the rectangle.
    const AreaShape arrow = AreaPolygon{{{150, 100}, {100, 80}, {100, 120}}};
    // This rectangle holds the arrow's first point, 150,100, so the arrow's number is drawn over
    // it. A repaint limited to the outline of a shape would miss such a number.
    const AreaShape under = AreaRect{140, 90, 220, 160};
    const AreaShape circle = AreaCircle{{120, 110}, 30};
    QTest::newRow("to the neighbour") << QList{left, right, far} << 0 << 1;
    QTest::newRow("far apart") << QList{left, right, far} << 0 << 2;
    QTest::newRow("to none") << QList{left, right, far} << 1 << -1;
    QTest::newRow("among overlapping shapes") << QList{arrow, under, circle} << 0 << 2;
    // The selection goes from the rectangle beneath the number to the arrow that owns it, so both
    // the number and what lies under it must be drawn again.
    QTest::newRow("from under a number") << QList{arrow, under, circle} << 1 << 0;
}

void TestPictureSelection::aSelectionChangeLeavesTheViewAsIfDrawnAfresh()
{
    QFETCH(QList<AreaShape>, areas);
    QFETCH(int, before);
    QFETCH(int, after);
    WindowFixture changed;
    WindowFixture fresh;
    for (WindowFixture *f : {&changed, &fresh}) {
        for (const AreaShape &area : areas)
            f->document.addEntry({AreaGeometry(area), {}, {}});
    }
    changed.select(before);
    // repaint() draws at once. Without it the first selection would never reach the screen, and
    // the change after it would leave nothing behind to find.
    changed.viewport()->repaint();
    if (after < 0) {
        changed.selection.clearSelection();
    } else {
        changed.select(after);
        fresh.select(after);
    }
    changed.viewport()->repaint();
    fresh.viewport()->repaint();
    // The images must agree in every pixel, so any trace of the old selection, such as a handle or
    // outline left standing, makes the test fail.
    QCOMPARE(changed.viewport()->grab().toImage(), fresh.viewport()->grab().toImage());
}

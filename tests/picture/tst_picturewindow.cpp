/*
 * Exercises the picture window with one selected area at a time: mouse and keys go in, and the
 * outcome is read from the document, the undo stack, signals, menus, the status bar or grabbed
 * pixels. Drawing a new area only sends a signal, while moving, resizing and deleting change the
 * document directly. Changes also run the other way, from the document and the selection model to
 * what the window shows and speaks. Each test builds its own fixture, so the tests do not depend
 * on their order.
 */
#include "windowfixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

using namespace quillet;
using quillet::test::typedEntry;

// Needed for the table columns of these types, and for reading an AreaShape back from a recorded
// signal.
Q_DECLARE_METATYPE(quillet::AreaRect)
Q_DECLARE_METATYPE(quillet::AreaShape)

namespace QTest {
// Makes a failed comparison print the coordinates of both rectangles.
template <>
char *toString(const AreaRect &rect)
{
    return qstrdup(coordinatesText(rect).toLatin1());
}
} // namespace QTest

// Drawing, adjusting and selecting areas on a 400 x 300 picture shown at actual size.
class TestPictureWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void dragDrawsARectangle_data();
    void dragDrawsARectangle();
    void escapeCancelsDrawing();
    void clickWithoutDragDrawsNothingAndKeepsTheSelection();

    void dragAdjustsAnArea_data();
    void dragAdjustsAnArea();
    void runOfNudgesIsOneUndoStep();
    void deleteIsOfferedOnlyWithASelection();
    void everyStatusFieldHasAName();
    void deleteRemovesTheSelectedArea();

    void areasFollowTheDocument();
    void selectionInTheModelHighlightsTheArea();
    void clickOnAnAreaSelectsItsRow();
    void tabWalksTheAreas();
    void selectionFollowsRenumbering();

    void captionNamesTheFileAndMarksUnsavedWork();
};

void TestPictureWindow::initTestCase()
{
    // Runs once before the other tests. A QSignalSpy keeps signal arguments by their registered
    // type, so the types must be known before the first spy is made.
    qRegisterMetaType<AreaRect>();
    qRegisterMetaType<AreaShape>();
}

void TestPictureWindow::dragDrawsARectangle_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<AreaRect>("rect");

    QTest::newRow("a drag down and right draws from corner to corner")
        << QPoint(10, 20) << QPoint(110, 70) << AreaRect{10, 20, 110, 70};
    QTest::newRow("a drag up and left draws the same rectangle")
        << QPoint(110, 70) << QPoint(10, 20) << AreaRect{10, 20, 110, 70};
    // The end point lies 50 pixels outside both ways. The picture is 400 x 300, so the corner is
    // held at 399,299.
    QTest::newRow("a drag past the picture's corner stops at its last pixel")
        << QPoint(350, 250) << QPoint(450, 350) << AreaRect{350, 250, 399, 299};
}

void TestPictureWindow::dragDrawsARectangle()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(AreaRect, rect);
    WindowFixture f;
    // The spy must exist before the drag, since it records only what is sent while it is
    // connected.
    QSignalSpy drawn(&f.window, &PictureWindow::areaDrawn);
    f.drag(f.viewOfPixel(from.x(), from.y()), f.viewOfPixel(to.x(), to.y()));
    QCOMPARE(drawn.count(), 1);
    // The outer first() is the first emission and the inner one its first argument. The signal
    // carries an AreaShape, so the expected rectangle is wrapped in one before the comparison.
    QCOMPARE(drawn.first().first().value<AreaShape>(), AreaShape(rect));
    QCOMPARE(f.document.count(), 0); // adding it is the main window's work
}

void TestPictureWindow::escapeCancelsDrawing()
{
    WindowFixture f;
    QSignalSpy drawn(&f.window, &PictureWindow::areaDrawn);
    f.press(f.viewOfPixel(10, 10));
    f.moveTo(f.viewOfPixel(100, 100));
    QTest::keyClick(&f.canvas(), Qt::Key_Escape);
    // The button is still down when Escape arrives, so the release comes after the cancelling and
    // must not finish the area after all.
    f.release(f.viewOfPixel(100, 100));
    QCOMPARE(drawn.count(), 0);
}

void TestPictureWindow::clickWithoutDragDrawsNothingAndKeepsTheSelection()
{
    WindowFixture f;
    f.select(f.addArea(u"100,100,199,149"_qs));
    QSignalSpy drawn(&f.window, &PictureWindow::areaDrawn);
    const QPoint empty = f.viewOfPixel(300, 250);
    f.press(empty);
    // A shift of 2,1 pixels is too small to count as a drag, so an unsteady click draws no tiny
    // area. It must not clear the selection either.
    f.moveTo(empty + QPoint(2, 1));
    f.release(empty + QPoint(2, 1));
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(f.selectedRow(), 0);
}

void TestPictureWindow::dragAdjustsAnArea_data()
{
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<AreaRect>("rect");

    // The area is 100,100,199,149: its bottom right handle sits at picture point 200,150.
    QTest::newRow("dragging the inside of the selected area moves it")
        << true << QPointF(150.25, 120.25) << QPointF(160.25, 125.25) << AreaRect{110, 105, 209, 154};
    // The pointer goes 20 left and 20 down, so 100,100,199,149 becomes 80,120,179,169. No click is
    // needed beforehand: the press selects the area and starts the move.
    QTest::newRow("dragging an area not yet selected selects and moves it")
        << false << QPointF(150.25, 120.25) << QPointF(130.25, 140.25) << AreaRect{80, 120, 179, 169};
    // The handle sits on the outer border of the last pixel, at 200 for column 199. Dragged by
    // 50,30 it ends at 250,180, and the last pixel is again one less: 249,179.
    QTest::newRow("dragging the bottom right handle resizes it")
        << true << QPointF(200, 150) << QPointF(250, 180) << AreaRect{100, 100, 249, 179};
    // The top edge goes from 100 to 170, past the bottom edge at 149. The two are exchanged, which
    // gives rows 149 to 170.
    QTest::newRow("dragging the top handle below the bottom turns it over")
        << true << QPointF(150, 100) << QPointF(150, 170) << AreaRect{100, 149, 199, 170};
}

void TestPictureWindow::dragAdjustsAnArea()
{
    QFETCH(bool, selectFirst);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(AreaRect, rect);
    WindowFixture f;
    f.addArea(u"100,100,199,149"_qs);
    if (selectFirst)
        f.select(0);
    // Counted after the area has been added, so that the difference covers the drag alone, however
    // many moves it was made of.
    const int steps = f.document.undoStack().count();
    f.drag(f.viewOf(from), f.viewOf(to));
    QCOMPARE(*f.document.at(0).geometry.rect(), rect);
    QCOMPARE(f.document.at(0).geometry.coordinatesText(), coordinatesText(rect));
    QCOMPARE(f.selectedRow(), 0);
    QCOMPARE(f.document.undoStack().count(), steps + 1);
    f.document.undoStack().undo();
    QCOMPARE(*f.document.at(0).geometry.rect(), (AreaRect{100, 100, 199, 149}));
}

void TestPictureWindow::runOfNudgesIsOneUndoStep()
{
    WindowFixture f;
    f.select(f.addArea(u"100,100,199,149"_qs));
    const int steps = f.document.undoStack().count();
    // Three to the right and one back give 2 columns, and two steps down with Shift give 20 rows.
    // The run stays one undo step although direction and step size change on the way.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&f.canvas(), Qt::Key_Right);
    QTest::keyClick(&f.canvas(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&f.canvas(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&f.canvas(), Qt::Key_Left);
    QCOMPARE(*f.document.at(0).geometry.rect(), (AreaRect{102, 120, 201, 169}));
    QCOMPARE(f.document.undoStack().count(), steps + 1);

    // The Edit menu names the step it would undo, and the one it would redo.
    QMenu *edit = nullptr;
    for (QAction *menu : f.window.menuBar()->actions()) {
        // The menu is found by its exact text, with the ampersand that marks its access key. A
        // renamed menu therefore fails at the check below the loop.
        if (menu->text() == u"&Edit"_qs)
            edit = menu->menu();
    }
    QVERIFY(edit);
    // Undo and Redo are taken by position, so they must stay the first two entries of this menu.
    QAction *undo = edit->actions().at(0);
    QAction *redo = edit->actions().at(1);
    // The part after the tab is the shortcut that a menu shows in its right column.
    QCOMPARE(undo->text(), u"&Undo Move area 1\tCtrl+Z"_qs);
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    QCOMPARE(*f.document.at(0).geometry.rect(), (AreaRect{100, 100, 199, 149}));
    QCOMPARE(redo->text(), u"&Redo Move area 1\tCtrl+Shift+Z"_qs);
    QVERIFY(redo->isEnabled());
}

void TestPictureWindow::deleteIsOfferedOnlyWithASelection()
{
    WindowFixture f;
    QAction *remove = nullptr;
    for (QAction *action : f.window.findChildren<QAction *>()) {
        if (action->text() == u"&Delete area"_qs)
            remove = action;
    }
    QVERIFY(remove);
    QVERIFY(!remove->isEnabled());
    f.select(f.addArea(u"100,100,199,149"_qs));
    QVERIFY(remove->isEnabled());
    f.selection.clearSelection();
    QVERIFY(!remove->isEnabled());
    f.select(0);
    // Deleting through the action also empties the selection, so the action must switch itself off
    // again.
    remove->trigger();
    QCOMPARE(f.document.count(), 0);
    QVERIFY(!remove->isEnabled());
}

// A screen reader names every field of the status bar by what it tells, empty or not.
void TestPictureWindow::everyStatusFieldHasAName()
{
    WindowFixture f;
    const QList<QLabel *> fields = f.window.statusBar()->findChildren<QLabel *>();
    // Without this floor the test would pass with no fields at all, since the loop would have
    // nothing to look at.
    QVERIFY(fields.size() >= 6);
    QStringList names;
    for (const QLabel *field : fields) {
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->text()));
        names << field->accessibleName();
    }
    // If two fields shared a name, the list would now be shorter than the number of fields.
    names.removeDuplicates();
    QCOMPARE(names.size(), fields.size());
}

void TestPictureWindow::deleteRemovesTheSelectedArea()
{
    WindowFixture f;
    // A window becomes active some time after it is shown, so the test waits for that before it
    // sends the key.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.addArea(u"010,010,050,050"_qs);
    f.select(f.addArea(u"100,100,199,149"_qs));
    QTest::keyClick(&f.canvas(), Qt::Key_Delete);
    QCOMPARE(f.document.count(), 1);
    QCOMPARE(f.document.at(0).geometry.coordinatesText(), u"010,010,050,050"_qs);
}

void TestPictureWindow::areasFollowTheDocument()
{
    // An area's left edge is a light line between dark ones, where the picture was gray.
    WindowFixture f;
    f.addArea(u"100,100,199,149"_qs);
    // Each call grabs the viewport anew, so it shows the state after the latest change. Row 125
    // lies halfway down the area, away from the corners and their handles.
    const auto shownAt = [&f](int x) {
        return f.viewport()->grab().toImage().pixelColor(f.viewOf(QPointF(x, 125)));
    };
    QCOMPARE(shownAt(100), QColor(Qt::white));
    // The area is moved through the document and not with the mouse, so the view can learn of it
    // only from there. Its old edge at 100 must vanish and a new one appear at 250.
    f.document.moveEntry(0, AreaGeometry({250, 100, 349, 149}), MapDocument::Gesture::Drag);
    QCOMPARE(shownAt(100), QColor(Qt::gray));
    QCOMPARE(shownAt(250), QColor(Qt::white));
    f.document.deleteEntry(0);
    QCOMPARE(shownAt(250), QColor(Qt::gray));
    f.document.undoStack().undo();
    QCOMPARE(shownAt(250), QColor(Qt::white));
}

void TestPictureWindow::selectionInTheModelHighlightsTheArea()
{
    // The handles are light squares around the corners; off the area's corner, where the
    // outline does not reach, the picture shows until the area is selected.
    WindowFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.addArea(u"100,100,199,149"_qs);
    // Two pixels up and to the left of the corner: near enough to be covered by the handle, but
    // outside the area.
    const QPoint offCorner = f.viewOf(QPointF(100, 100)) - QPoint(2, 2);
    // Read before the selection is made, to prove that the white found later comes from the
    // handle.
    const QColor before = f.viewport()->grab().toImage().pixelColor(offCorner);
    f.select(1);
    const QImage after = f.viewport()->grab().toImage();
    QCOMPARE(before, QColor(Qt::gray));
    QCOMPARE(after.pixelColor(offCorner), QColor(Qt::white));
    QCOMPARE(f.spokenSelection(), QStringList{u"Area 2, rectangle 100,100,199,149"_qs});
    QVERIFY2(f.statusText().contains(u"Area 2: 100,100,199,149"_qs), qPrintable(f.statusText()));
}

void TestPictureWindow::clickOnAnAreaSelectsItsRow()
{
    WindowFixture f;
    f.document.addEntry(typedEntry(u"   ,   ,   ,   "_qs, {}, {})); // no rectangle
    f.addArea(u"010,010,050,050"_qs);
    f.addArea(u"100,100,199,149"_qs);
    f.select(1);
    const QPoint empty = f.viewOfPixel(300, 250);
    // A click on an empty place keeps row 1 selected, so the change to row 2 afterwards is due to
    // the click on the area alone.
    f.press(empty);
    f.release(empty);
    QCOMPARE(f.selectedRow(), 1);
    const QPoint inside = f.viewOfPixel(150, 120);
    f.press(inside);
    f.release(inside);
    // The entry without a rectangle takes up row 0, so the second area drawn has row 2. Counting
    // only the visible areas would give 1.
    QCOMPARE(f.selectedRow(), 2);
    QCOMPARE(*f.document.at(2).geometry.rect(), (AreaRect{100, 100, 199, 149}));
}

void TestPictureWindow::tabWalksTheAreas()
{
    WindowFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.document.addEntry(typedEntry(u"   ,   ,   ,   "_qs, {}, {})); // no rectangle: passed by
    f.addArea(u"100,100,199,149"_qs);
    // Nothing is selected yet, so the first Tab goes to the first area.
    QTest::keyClick(&f.canvas(), Qt::Key_Tab);
    QCOMPARE(f.selectedRow(), 0);
    QTest::keyClick(&f.canvas(), Qt::Key_Tab);
    QCOMPARE(f.selectedRow(), 2);
    // After the last area the walk starts again at the first.
    QTest::keyClick(&f.canvas(), Qt::Key_Tab);
    QCOMPARE(f.selectedRow(), 0);
    // Qt reports Shift+Tab as the key Backtab. From row 0 the walk goes round to the end, to row
    // 2.
    QTest::keyClick(&f.canvas(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.selectedRow(), 2);
    QCOMPARE(f.spokenSelection(), QStringList{u"Area 3, rectangle 100,100,199,149"_qs});
}

void TestPictureWindow::selectionFollowsRenumbering()
{
    WindowFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.select(f.addArea(u"100,100,199,149"_qs));
    // The selected area moves up from row 1 to row 0 and is now called area 1. The selection must
    // stay with the area itself, and the undo must give it its number 2 back.
    f.document.deleteEntry(0);
    QCOMPARE(f.spokenSelection(), QStringList{u"Area 1, rectangle 100,100,199,149"_qs});
    f.document.undoStack().undo();
    QCOMPARE(f.spokenSelection(), QStringList{u"Area 2, rectangle 100,100,199,149"_qs});
}

void TestPictureWindow::captionNamesTheFileAndMarksUnsavedWork()
{
    WindowFixture f;
    // Qt shows the [*] in a title as a mark only while the window counts as modified.
    // windowTitle() returns the text with the placeholder still in it, so the mark is checked
    // separately.
    QCOMPARE(f.window.windowTitle(), u"Picture - map.png[*]"_qs);
    QVERIFY(!f.window.isWindowModified());
    f.addArea(u"010,010,050,050"_qs);
    QVERIFY(f.window.isWindowModified());
}

QTEST_MAIN(TestPictureWindow)
#include "tst_picturewindow.moc"

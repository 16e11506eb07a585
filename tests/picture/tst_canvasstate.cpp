#include "windowfixture.h"

using namespace quillet;

namespace {

const AreaPolygon kBox{{{100, 100}, {300, 100}, {300, 200}, {100, 200}}};

// The box polygon selected alone on the 400 x 300 picture at actual size, the window active
// so that its keys reach it.
struct PolygonFixture : WindowFixture {
    PolygonFixture()
    {
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the picture window did not become active");
        AreaEntry entry;
        entry.geometry = AreaGeometry(AreaShape(kBox));
        document.addEntry(entry);
        select(0);
    }

    AreaShape shape() const { return *document.at(0).geometry.shape(); }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&canvas(), Qt::Key(key), modifiers);
    }
};

} // namespace

class TestCanvasState : public QObject {
    Q_OBJECT
private slots:
    void deleteAfterUndoingAnInsertedPointDeletesTheArea();
    void theChosenPointFollowsTheDocument_data();
    void theChosenPointFollowsTheDocument();
    void aDragEndsWhenTheMapChangesUnderIt();
};

// A point put on the closing edge and taken back by Ctrl+Z leaves no chosen point behind.
void TestCanvasState::deleteAfterUndoingAnInsertedPointDeletesTheArea()
{
    PolygonFixture f;
    f.doubleClick(f.viewOfPixel(100, 150));
    QCOMPARE(f.shape(), AreaShape(AreaPolygon{
                            {{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 150}}}));
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.shape(), AreaShape(kBox));
    f.key(Qt::Key_Delete);
    QCOMPARE(f.document.count(), 0);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.shape(), AreaShape(kBox));
}

enum class Change { Undo, UndoRedo, MoveOfThePoint, Nudge, BecomesARectangle, AreaBefore };

void TestCanvasState::theChosenPointFollowsTheDocument_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the point's insertion undone") << Change::Undo << false;
    QTest::newRow("the point's insertion undone and redone") << Change::UndoRedo << false;
    QTest::newRow("the point dragged") << Change::MoveOfThePoint << true;
    QTest::newRow("the polygon nudged") << Change::Nudge << true;
    QTest::newRow("the polygon made a rectangle") << Change::BecomesARectangle << false;
    QTest::newRow("an area put before it") << Change::AreaBefore << false;
}

// Delete takes out the chosen point while it is still the point chosen; once the document
// has changed it under the window, Delete takes the whole area, whatever became of it.
void TestCanvasState::theChosenPointFollowsTheDocument()
{
    QFETCH(Change, change);
    QFETCH(bool, kept);
    PolygonFixture f;
    f.doubleClick(f.viewOfPixel(200, 200)); // a fifth point, chosen, on the bottom edge
    switch (change) {
    case Change::Undo: f.key(Qt::Key_Z, Qt::ControlModifier); break;
    case Change::UndoRedo:
        f.key(Qt::Key_Z, Qt::ControlModifier);
        f.key(Qt::Key_Y, Qt::ControlModifier);
        break;
    case Change::MoveOfThePoint:
        f.drag(f.viewOfPixel(200, 200), f.viewOfPixel(200, 250));
        break;
    case Change::Nudge: f.key(Qt::Key_Left); break;
    case Change::BecomesARectangle:
        f.document.moveEntry(0, AreaGeometry(AreaRect{100, 100, 300, 200}),
                             MapDocument::Gesture::Drag);
        break;
    case Change::AreaBefore:
        f.document.insertEntries(0, {AreaEntry{AreaGeometry(AreaRect{0, 0, 9, 9}), {}, {}}},
                                 QStringLiteral("Paste"));
        f.select(1);
        break;
    }
    const int count = f.document.count();
    const AreaShape before = *f.document.at(count - 1).geometry.shape();
    f.key(Qt::Key_Delete);
    if (kept) {
        QCOMPARE(f.document.count(), count);
        QCOMPARE(std::get<AreaPolygon>(f.shape()).points.size(), 4);
        QVERIFY(f.shape() != before);
    } else {
        QCOMPARE(f.document.count(), count - 1);
    }
}

// A drag that the map changes under, as by Ctrl+Z pressed while the button is held, ends
// there: its release changes nothing.
void TestCanvasState::aDragEndsWhenTheMapChangesUnderIt()
{
    PolygonFixture f;
    f.doubleClick(f.viewOfPixel(200, 200));
    f.press(f.viewOfPixel(200, 200));
    f.moveTo(f.viewOfPixel(200, 260));
    f.key(Qt::Key_Z, Qt::ControlModifier);
    const int steps = f.document.undoStack().count();
    f.release(f.viewOfPixel(200, 260));
    QCOMPARE(f.shape(), AreaShape(kBox));
    QCOMPARE(f.document.undoStack().count(), steps);
    QCOMPARE(f.document.undoStack().index(), steps - 1);
}

QTEST_MAIN(TestCanvasState)
#include "tst_canvasstate.moc"

/*
 * Reads the canvas through Qt's accessibility interface and checks the names, places and states
 * that it gives for the document's entries. Each test builds its own WindowFixture, changes the
 * document or the canvas, and then asks for the children again, so the tests show that the
 * accessible tree follows the map. Children stand in the order of the entries: child 0 is the one
 * named "Area 1".
 */
#include "windowfixture.h"

#include <QAccessible>

using namespace quillet;
using quillet::test::typedEntry;

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface *picture(WindowFixture &f)
{
    return QAccessible::queryAccessibleInterface(&f.canvas());
}

} // namespace

// The picture canvas as a screen reader reads it: the canvas and an area for each entry.
class TestCanvasAccessible : public QObject {
    Q_OBJECT
private slots:
    void theCanvasIsAPictureWithAnAreaPerEntry();
    void anAreaStandsWhereItIsShownAndSaysItsSelection();
    void theAreasFollowTheMap();
    void theAreaTheKeyboardIsOnHasTheFocus();
};

void TestCanvasAccessible::theCanvasIsAPictureWithAnAreaPerEntry()
{
    WindowFixture f;
    f.document.addEntry(typedEntry(u"010,010,050,050"_qs, {u"Home"_qs, u"index.html"_qs, {}, {}}, {}));
    // Without a description the area is named by its link, map.html.
    f.document.addEntry(typedEntry(u"100,100,199,149"_qs, {std::nullopt, u"map.html"_qs, {}, {}}, {}));
    f.document.addEntry(typedEntry(u"   ,   ,   ,   "_qs, {}, {})); // no rectangle yet
    AreaEntry circle = typedEntry(u"010,010,050,050"_qs, {u"Sun"_qs, u"sun.html"_qs, {}, {}}, {});
    circle.geometry = AreaGeometry(AreaShape(AreaCircle{{120, 80}, 40}));
    f.document.addEntry(circle);
    // Copies the circle's entry, so both shapes have the description Sun and their names differ in
    // number, shape and coordinates.
    AreaEntry polygon = circle;
    polygon.geometry = AreaGeometry(AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}}));
    f.document.addEntry(polygon);
    // The local variable hides the helper of the same name, hence the leading colons.
    QAccessibleInterface *picture = ::picture(f);
    QCOMPARE(picture->role(), QAccessible::Canvas);
    QCOMPARE(picture->text(QAccessible::Name), u"Picture"_qs);
    QCOMPARE(picture->childCount(), 5);
    // The coordinates are padded to three digits, so a radius of 40 reads 040. The third entry has
    // neither description nor link, and its name ends without a colon.
    const QStringList names = {u"Area 1, rectangle 010,010,050,050: Home"_qs,
                               u"Area 2, rectangle 100,100,199,149: map.html"_qs,
                               u"Area 3, rectangle    ,   ,   ,   "_qs,
                               u"Area 4, circle 120,080,040: Sun"_qs,
                               u"Area 5, polygon 010,010,100,010,055,090: Sun"_qs};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *area = picture->child(i);
        QCOMPARE(area->text(QAccessible::Name), names[i]);
        QCOMPARE(area->role(), QAccessible::Graphic);
        QCOMPARE(area->parent(), picture);
        QCOMPARE(picture->indexOfChild(area), i);
        QCOMPARE(picture->child(i), area); // the same object each time it is asked for
        QVERIFY(area->state().selectable);
    }
    QVERIFY(!picture->child(0)->state().invisible);
    // An entry without a rectangle keeps its child, so the numbers of later areas do not move, but
    // is marked invisible.
    QVERIFY(picture->child(2)->state().invisible);
}

void TestCanvasAccessible::anAreaStandsWhereItIsShownAndSaysItsSelection()
{
    WindowFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.canvas().zoomAt(2.0, {});
    QAccessibleInterface *area = picture(f)->child(0);
    // Accessible rectangles are in screen coordinates, so the picture's point goes to the viewport
    // first and then to the screen.
    const QPoint corner = f.viewport()->mapToGlobal(f.viewOf(QPointF(10, 10)));
    QCOMPARE(area->rect().topLeft(), corner);
    // Columns 10 and 50 both belong to the area.
    QCOMPARE(area->rect().size(), QSize(82, 82)); // 41 pixels at twice their size
    QCOMPARE(picture(f)->childAt(corner.x() + 5, corner.y() + 5), area);
    QVERIFY(!area->state().selected);
    f.select(0);
    QVERIFY(area->state().selected);
}

void TestCanvasAccessible::theAreasFollowTheMap()
{
    WindowFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.addArea(u"100,100,199,149"_qs);
    QAccessibleInterface *second = picture(f)->child(1);
    QCOMPARE(second->text(QAccessible::Name), u"Area 2, rectangle 100,100,199,149"_qs);
    // The remaining entry moves from row 1 to row 0, so its name changes from Area 2 to Area 1.
    // The children are asked for afresh after each change instead of using the pointer taken
    // before it.
    f.document.deleteEntry(0);
    QCOMPARE(picture(f)->childCount(), 1);
    QCOMPARE(picture(f)->child(0)->text(QAccessible::Name),
             u"Area 1, rectangle 100,100,199,149"_qs);
    f.document.undoStack().undo();
    QCOMPARE(picture(f)->childCount(), 2);
    QCOMPARE(picture(f)->child(1)->text(QAccessible::Name),
             u"Area 2, rectangle 100,100,199,149"_qs);
}

// The keyboard walks the areas with Tab; the one it is on is the canvas's focused child. The
// events that announce it are read over the bus by the at-spi check.
void TestCanvasAccessible::theAreaTheKeyboardIsOnHasTheFocus()
{
    WindowFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.addArea(u"100,100,199,149"_qs);
    f.canvas().setFocus();
    // Focus may arrive only after the event loop has run, so this waits before keys are sent.
    QTRY_VERIFY(f.canvas().hasFocus());
    // The first Tab goes to area 0 and the second to area 1. Area 0, passed on the way, ends
    // neither focused nor selected.
    QTest::keyClick(&f.canvas(), Qt::Key_Tab);
    QTest::keyClick(&f.canvas(), Qt::Key_Tab);
    QCOMPARE(picture(f)->focusChild(), picture(f)->child(1));
    QVERIFY(picture(f)->child(1)->state().focused);
    QVERIFY(!picture(f)->child(0)->state().focused);
    QVERIFY(!picture(f)->child(0)->state().selected);
}

QTEST_MAIN(TestCanvasAccessible)
#include "tst_canvasaccessible.moc"

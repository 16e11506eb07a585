/*
 * Plays mouse and key input into the picture window and checks the shapes its drawing tools
 * report. A finished shape leaves the canvas through the areaDrawn signal, which a spy in the
 * fixture records; drawing alone doesn't add it to the document. The tests speak in picture pixels
 * and the fixture turns them into view points, so they hold at other zooms too. The last test
 * draws nothing and looks at areas already in the map when a smaller picture is shown.
 */
#include "windowfixture.h"

#include "picture/drawingtools.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>

using namespace quillet;

// Lets a shape travel in a QVariant, both in the test data's columns and in the arguments the spy
// records.
Q_DECLARE_METATYPE(quillet::AreaShape)

namespace {

enum class Closing { DoubleClick, Enter, ClickOnFirstPoint };

AreaShape polygon(std::initializer_list<QPoint> points)
{
    return AreaPolygon{points};
}

// Finds an action by its exact text, the & of its mnemonic included. It ends the test run if there
// is none, so callers need not check for null.
QAction *toolAction(WindowFixture &f, const QString &text)
{
    for (QAction *action : f.window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no tool %s", qPrintable(text));
}

// Its click() and doubleClick() take picture pixels and hide the base's versions, while press(),
// moveTo() and release() still take view points.
struct DrawingFixture : WindowFixture {
    DrawingFixture()
    {
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the picture window did not become active");
    }

    void choose(const QString &tool) { toolAction(*this, tool)->trigger(); }
    void click(const QPoint &pixel)
    {
        press(viewOfPixel(pixel.x(), pixel.y()));
        release(viewOfPixel(pixel.x(), pixel.y()));
    }
    void doubleClick(const QPoint &pixel)
    {
        // The base has to be named here: a plain doubleClick() would call this same function
        // without end.
        WindowFixture::doubleClick(viewOfPixel(pixel.x(), pixel.y()));
    }
    // Sends the three events itself so that each, the move included, carries the modifiers.
    void dragWith(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers)
    {
        const QPoint start = viewOfPixel(from.x(), from.y());
        const QPoint end = viewOfPixel(to.x(), to.y());
        const auto send = [&](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, viewport()->mapToGlobal(at), button, buttons, modifiers);
            QApplication::sendEvent(viewport(), &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // For a move, no button caused the event, but the left one is given as held; for the
        // release it is the other way round.
        send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, end, Qt::LeftButton, {});
    }

    // The base class has built the window by the time this member is initialised, so canvas() can
    // be used, and every shape from then on is recorded.
    QSignalSpy drawn{&canvas(), &PictureCanvas::areaDrawn};
    // Needs at least one recorded shape, as last() must not be called on an empty list.
    AreaShape lastDrawn() const { return drawn.last().first().value<AreaShape>(); }
};

} // namespace

// The drawing tools of the picture window on a 400 x 300 picture at actual size.
class TestDrawingTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void oneToolIsCheckedAndItsKeyChoosesIt();
    void circleDrawing_data();
    void circleDrawing();
    void polygonClosing_data();
    void polygonClosing();
    void backspaceTakesBackAPointAndEscapeCancels();
    void tooFewPointsDoNotClose();
    void polygonPointsStopAtThePicturesEdge();
    void smallerPictureKeepsAreasAndCountsThoseOutside();
};

void TestDrawingTools::initTestCase()
{
    qRegisterMetaType<AreaShape>();
}

void TestDrawingTools::oneToolIsCheckedAndItsKeyChoosesIt()
{
    DrawingFixture f;
    QMenu *area = nullptr;
    for (QAction *menu : f.window.menuBar()->actions()) {
        if (menu->text() == u"&Area")
            area = menu->menu();
    }
    QVERIFY(area);
    // The checked tool gets a star, so one comparison covers the tools' order, which one starts
    // out chosen and that no other is checked.
    QStringList texts;
    for (QAction *action : area->actions()) {
        if (action->isCheckable())
            texts << action->text() + (action->isChecked() ? u" *"_qs : QString());
    }
    QCOMPARE(texts, QStringList({u"&Rectangle *"_qs, u"&Circle"_qs, u"&Polygon"_qs}));

    QTest::keyClick(&f.canvas(), Qt::Key_P);
    QVERIFY(toolAction(f, u"&Polygon"_qs)->isChecked());
    QVERIFY(!toolAction(f, u"&Rectangle"_qs)->isChecked());
    QTest::keyClick(&f.canvas(), Qt::Key_C);
    QVERIFY(toolAction(f, u"&Circle"_qs)->isChecked());
    // The shape drawn proves that the key changed the tool itself and not just the menu's check
    // mark.
    f.dragWith({100, 100}, {110, 100}, Qt::NoModifier);
    QCOMPARE(f.lastDrawn(), AreaShape(AreaCircle{{100, 100}, 10}));
    QTest::keyClick(&f.canvas(), Qt::Key_R);
    f.dragWith({100, 100}, {110, 120}, Qt::NoModifier);
    QCOMPARE(f.lastDrawn(), AreaShape(AreaRect{100, 100, 110, 120}));
}

void TestDrawingTools::circleDrawing_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<AreaShape>("circle");

    // The drag goes 30 across and 40 down, so the radius is the distance, the root of 900 + 1600 =
    // 50.
    QTest::newRow("a drag from the centre out") << Qt::KeyboardModifiers() << QPoint(130, 140)
                                                << AreaShape(AreaCircle{{100, 100}, 50});
    // With a radius of 20 the square runs from the pressed corner (100, 100) to (140, 140), which
    // puts the centre at (120, 120) and not where the button went down.
    QTest::newRow("Shift draws from a corner of its square, the radius in whole grid steps")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(147, 133)
        << AreaShape(AreaCircle{{120, 120}, 20});
    QTest::newRow("stopping at the picture's top edge")
        << Qt::KeyboardModifiers() << QPoint(100, 0) << AreaShape(AreaCircle{{100, 100}, 100});
}

void TestDrawingTools::circleDrawing()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, to);
    QFETCH(AreaShape, circle);
    DrawingFixture f;
    f.choose(u"&Circle"_qs);
    f.dragWith({100, 100}, to, modifiers);
    QCOMPARE(f.drawn.count(), 1);
    QCOMPARE(f.lastDrawn(), circle);
    QCOMPARE(f.document.count(), 0); // adding it is the main window's work
}

void TestDrawingTools::polygonClosing_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("a double-click on the last point") << Closing::DoubleClick;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("a click on the first point") << Closing::ClickOnFirstPoint;
}

void TestDrawingTools::polygonClosing()
{
    QFETCH(Closing, closing);
    DrawingFixture f;
    f.choose(u"&Polygon"_qs);
    f.click({10, 10});
    f.click({100, 10});
    // A move with no button held must not add a point; the polygon compared below has only the
    // clicked ones.
    f.moveTo(f.viewOfPixel(60, 60));
    switch (closing) {
    case Closing::DoubleClick:
        // The double-click both puts the third point and closes the polygon, and the point is in
        // it once.
        f.doubleClick({55, 90});
        break;
    case Closing::Enter:
        f.click({55, 90});
        QTest::keyClick(&f.canvas(), Qt::Key_Return);
        break;
    case Closing::ClickOnFirstPoint:
        f.click({55, 90});
        // Two pixels right of the first point and one above it is near enough to close, and adds
        // no fourth point.
        f.click({12, 9});
        break;
    }
    QCOMPARE(f.drawn.count(), 1);
    QCOMPARE(f.lastDrawn(), polygon({{10, 10}, {100, 10}, {55, 90}}));
    // The next click starts another polygon.
    f.click({200, 200});
    QCOMPARE(f.drawn.count(), 1);
}

void TestDrawingTools::backspaceTakesBackAPointAndEscapeCancels()
{
    DrawingFixture f;
    f.choose(u"&Polygon"_qs);
    for (const QPoint &point : {QPoint(10, 10), QPoint(100, 10), QPoint(300, 300), QPoint(55, 90)})
        f.click(point);
    // The two presses take back (55, 90) and then (300, 300), the last point first, so (55, 90)
    // has to be put again.
    QTest::keyClick(&f.canvas(), Qt::Key_Backspace);
    QTest::keyClick(&f.canvas(), Qt::Key_Backspace);
    f.click({55, 90});
    // This is the keypad's key; the main one, Key_Return, is used in polygonClosing().
    QTest::keyClick(&f.canvas(), Qt::Key_Enter);
    QCOMPARE(f.lastDrawn(), polygon({{10, 10}, {100, 10}, {55, 90}}));

    f.click({10, 10});
    f.click({100, 10});
    f.click({55, 90});
    QTest::keyClick(&f.canvas(), Qt::Key_Escape);
    // Escape has dropped all three points, so there is nothing to close and the count stays at the
    // first polygon's 1.
    QTest::keyClick(&f.canvas(), Qt::Key_Enter);
    QCOMPARE(f.drawn.count(), 1);
}

void TestDrawingTools::tooFewPointsDoNotClose()
{
    DrawingFixture f;
    f.choose(u"&Polygon"_qs);
    f.click({10, 10});
    // Two points are too few, so neither this double-click nor Enter closes the polygon, but both
    // points stay.
    f.doubleClick({100, 10});
    QTest::keyClick(&f.canvas(), Qt::Key_Enter);
    QCOMPARE(f.drawn.count(), 0);
    // The third point makes the polygon large enough, and (100, 10) is in it once despite the
    // double-click there.
    f.doubleClick({55, 90});
    QCOMPARE(f.lastDrawn(), polygon({{10, 10}, {100, 10}, {55, 90}}));
}

void TestDrawingTools::polygonPointsStopAtThePicturesEdge()
{
    DrawingFixture f;
    f.canvas().zoomAt(0.5, {}); // the picture fills a quarter of the view, which reaches past it
    f.choose(u"&Polygon"_qs);
    f.click({10, 10});
    // Each coordinate is held in on its own: x 600 becomes 399, the last pixel across, while y
    // stays 20. Likewise y 500 becomes 299 below.
    f.click({600, 20});
    f.doubleClick({200, 500});
    QCOMPARE(f.lastDrawn(), polygon({{10, 10}, {399, 20}, {200, 299}}));
}

void TestDrawingTools::smallerPictureKeepsAreasAndCountsThoseOutside()
{
    DrawingFixture f;
    f.addArea(u"010,010,050,050"_qs);
    f.addArea(u"150,100,250,200"_qs);
    f.addArea(u"300,200,399,299"_qs);
    QVERIFY(!f.statusText().contains(u"outside"_qs));
    // On 200 x 150 the second area starts inside and ends outside, while the third is wholly
    // outside; the message counts both.
    f.window.showPicture(writePicture(f.dir.path(), u"small.png"_qs, {200, 150}, Qt::gray));
    QVERIFY2(f.statusText().contains(u"2 areas lie partly outside the picture"_qs),
             qPrintable(f.statusText()));
    QCOMPARE(f.document.count(), 3);
    // Still where it was: a click there selects it.
    f.canvas().zoomAt(0.5, {});
    // This is the middle of the third area, beyond the new picture, so the view has to be zoomed
    // out to reach it.
    f.click({350, 250});
    QCOMPARE(f.selectedRow(), 2);
    // The newest undo step is still the adding of the third area, since showing a picture left
    // none; with that area gone, one remains outside.
    f.document.undoStack().undo();
    QVERIFY2(f.statusText().contains(u"1 area lies partly outside the picture"_qs),
             qPrintable(f.statusText()));
}

QTEST_MAIN(TestDrawingTools)
#include "tst_drawingtools.moc"

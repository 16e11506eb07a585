// Areas of every shape through the whole program: drawn on the picture, answered in the
// properties box, edited point by point, undone step by step, and written into the page.

#include "app/entrylistview.h"
#include "app/mainfrm.h"
#include "filepanel/filepanel.h"
#include "page/classicarea.h"
#include "picture/areapropertiesdialog.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::ui;
using quillet::test::ScriptedDialogs;

namespace {

// Gives the points as an AreaShape, the type shapeAt returns, so that a drawn polygon can be
// compared with a plain list of points.
AreaShape polygon(std::initializer_list<QPoint> points)
{
    return AreaPolygon{points};
}

struct Window {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    TMainFrm frm{&dialogs};

    explicit Window(const QSize &pictureSize)
    {
        QImage photo(pictureSize, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        photo.save(dir.filePath("photo.png"));
        ui(frm).DirectoryListBox1->openDirectory(dir.path());
        ui(frm).FileBox->selectFile("photo.png");
        frm.show();
        frm.activateWindow();
        // qFatal ends the whole program, not just one test: the keys and drags that follow mean
        // nothing without an active window.
        if (!QTest::qWaitForWindowActive(&frm))
            qFatal("the main window did not become active");
        // F3 belongs to the main window, so it is pressed while that one is active; only
        // afterwards is the picture window brought to the front.
        QTest::keyClick(&frm, Qt::Key_F3);
        // The canvas shows once the picture is decoded, which takes some turns of the event loop.
        QTRY_VERIFY(picture()->canvas().isVisible());
        picture()->activateWindow();
        QTRY_VERIFY(picture()->isActiveWindow());
    }

    PictureWindow *picture() { return frm.findChild<PictureWindow *>(); }
    PictureCanvas &canvas() { return picture()->canvas(); }
    // Handed out as const: the tests read the document here and change it only through the mouse
    // and the keys.
    const MapDocument &map() { return frm.document(); }
    // Returns a copy, which stays as it was through later edits. The row has to exist and its
    // geometry has to hold a shape, since the result of shape() is dereferenced unchecked.
    AreaShape shapeAt(int row) { return *map().at(row).geometry.shape(); }

    void send(QEvent::Type type, const QPoint &pixel, Qt::MouseButton button,
              Qt::MouseButtons buttons)
    {
        const QPoint at = canvas().mapFromScene(QPointF(pixel) + QPointF(0.25, 0.25));
        QMouseEvent event(type, at, canvas().viewport()->mapToGlobal(at), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas().viewport(), &event);
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
    }
    void click(const QPoint &pixel)
    {
        send(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, {});
    }
    // Sends the four events of a real double-click in Qt's order: press, release, double-click,
    // release. The canvas therefore sees an ordinary click at the same place first.
    void doubleClick(const QPoint &pixel)
    {
        click(pixel);
        send(QEvent::MouseButtonDblClick, pixel, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, {});
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&canvas(), Qt::Key(key), modifiers);
    }

    // The properties box the drawn area opened, accepted as it proposes.
    void acceptTheBox()
    {
        AreaPropertiesDialog *box = nullptr;
        QTRY_VERIFY((box = picture()->findChild<AreaPropertiesDialog *>()));
        box->accept();
        // Removed at once, so that the search for the next area's box cannot find this closed one.
        delete box;
        // The keys a test sends next are for the picture window, so it waits until the window is
        // active again.
        QTRY_VERIFY(picture()->isActiveWindow());
    }
};

} // namespace

class TestShapeWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void aCircleAndAPolygonAreDrawnEditedAndUndone();
    void aLargePhotoTakesAnAreaFarOut();
    void newAreaMakesEveryShapeFromTheKeyboardAlone();
};

// Insert asks for a new area; the shape is chosen and its numbers typed with keys alone.
void TestShapeWindow::newAreaMakesEveryShapeFromTheKeyboardAlone()
{
    Window w({400, 300});
    // Asks anew at every call, because the focus moves from field to field during the test.
    const auto focused = [] { return QApplication::focusWidget(); };
    // Selects the whole content first, so the typed text replaces the number the box proposes
    // instead of being added to it.
    const auto retype = [&](const QString &text) {
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), text);
    };
    const auto openBox = [&]() -> AreaPropertiesDialog * {
        QTest::keyClick(w.picture(), Qt::Key_Insert);
        AreaPropertiesDialog *box = nullptr;
        // Waits for the box to be active as well as to exist; before that, the focus would still
        // be outside it and the keys would go astray. On a time-out the result is null, which the
        // callers check.
        const bool open = QTest::qWaitFor([&] {
            box = w.picture()->findChild<AreaPropertiesDialog *>();
            return box && box->isActiveWindow();
        });
        return open ? box : nullptr;
    };

    AreaPropertiesDialog *box = openBox();
    QVERIFY(box);
    QCOMPARE(focused()->accessibleName(), u"Shape"_qs);
    QTest::keyClick(focused(), Qt::Key_Down); // a circle
    // The fields are reached by their Alt letters, as without a mouse: X and Y for the centre, D
    // for the size, S for the description. The accessible name confirms that the focus really
    // arrived.
    QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(focused()->accessibleName(), u"Centre x"_qs);
    retype(u"200"_qs);
    QTest::keyClick(box, Qt::Key_Y, Qt::AltModifier);
    retype(u"150"_qs);
    QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
    retype(u"40"_qs);
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    QTest::keyClicks(focused(), u"Lake"_qs);
    // Return accepts the box from inside a text field, with no need to go to a button.
    QTest::keyClick(focused(), Qt::Key_Return);
    QTRY_VERIFY(!w.picture()->findChild<AreaPropertiesDialog *>());
    QCOMPARE(w.map().count(), 1);
    QCOMPARE(w.shapeAt(0), AreaShape(AreaCircle{{200, 150}, 40}));
    QCOMPARE(w.map().at(0).answers.description, u"Lake"_qs);

    box = openBox();
    QVERIFY(box);
    QTest::keyClick(focused(), Qt::Key_End); // a polygon
    QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(focused()->accessibleName(), u"Points"_qs);
    // Each point is written x,y with a space before the next; three of them make the triangle
    // compared below.
    retype(u"10,10 100,10 55,90"_qs);
    QTest::keyClick(focused(), Qt::Key_Return);
    QTRY_VERIFY(!w.picture()->findChild<AreaPropertiesDialog *>());
    QCOMPARE(w.shapeAt(1), polygon({{10, 10}, {100, 10}, {55, 90}}));
    QTRY_VERIFY(w.picture()->isActiveWindow());

    // Escape adds nothing.
    QVERIFY(openBox());
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTRY_VERIFY(!w.picture()->findChild<AreaPropertiesDialog *>());
    QCOMPARE(w.map().count(), 2);
}

void TestShapeWindow::aCircleAndAPolygonAreDrawnEditedAndUndone()
{
    Window w({400, 300});
    // At actual size one picture pixel is one screen pixel, so the drags land on exactly the
    // numbers expected.
    w.canvas().showActualSize();
    w.key(Qt::Key_C);
    // The press sets the centre and the release a point on the rim: 30 across and 40 down give a
    // radius of 50.
    w.drag({100, 100}, {130, 140});
    w.acceptTheBox();
    QCOMPARE(w.shapeAt(0), AreaShape(AreaCircle{{100, 100}, 50}));

    w.key(Qt::Key_P);
    w.click({200, 50});
    w.click({300, 50});
    w.click({250, 150});
    // Return closes the polygon; the three clicks before it only set points.
    w.key(Qt::Key_Return);
    w.acceptTheBox();
    const AreaShape drawn = polygon({{200, 50}, {300, 50}, {250, 150}});
    QCOMPARE(w.shapeAt(1), drawn);
    QCOMPARE(ui(w.frm).Navig->model()->index(1, 0).data(),
             QStringLiteral("polygon 200,050,300,050,250,150"));

    // The new polygon is selected: its third point is dragged on its own.
    w.drag({250, 150}, {250, 200});
    const AreaShape pointMoved = polygon({{200, 50}, {300, 50}, {250, 200}});
    QCOMPARE(w.shapeAt(1), pointMoved);
    // A double-click on its top edge puts a point there, and Delete takes it out again.
    w.doubleClick({240, 50});
    const AreaShape pointAdded = polygon({{200, 50}, {240, 50}, {300, 50}, {250, 200}});
    QCOMPARE(w.shapeAt(1), pointAdded);
    // The point just added is still the selected one, so Delete needs no click before it.
    w.key(Qt::Key_Delete);
    QCOMPARE(w.shapeAt(1), pointMoved);
    // Delete with three points left takes nothing.
    w.click({250, 200});
    w.key(Qt::Key_Delete);
    QCOMPARE(w.shapeAt(1), pointMoved);
    // A drag inside moves it whole.
    w.drag({250, 100}, {260, 110});
    const AreaShape moved = polygon({{210, 60}, {310, 60}, {260, 210}});
    QCOMPARE(w.shapeAt(1), moved);

    QVERIFY(classicAreaLine(w.map().at(0))
                .startsWith(QStringLiteral(R"(<AREA SHAPE="CIRCLE" COORDS="100,100,050" HREF=)")));
    QVERIFY(classicAreaLine(w.map().at(1))
                .startsWith(QStringLiteral(R"(<AREA SHAPE="POLY" COORDS="210,060,310,060,260,210")")));

    // Each change is one step back.
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.shapeAt(1), pointMoved);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.shapeAt(1), pointAdded);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.shapeAt(1), pointMoved);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.shapeAt(1), drawn);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.map().count(), 1);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.map().count(), 0);
}

void TestShapeWindow::aLargePhotoTakesAnAreaFarOut()
{
    Window w({6000, 4000});
    w.canvas().showActualSize();
    // At actual size only a part of the 6000 by 4000 picture fits the window, so the view is
    // scrolled to where the drag takes place.
    w.canvas().centerOn(5050, 3050);
    w.drag({5000, 3000}, {5100, 3080});
    w.acceptTheBox();
    // Three digits are the least a number is written with, not the most: 5000 is neither cut nor
    // wrapped.
    QCOMPARE(w.map().at(0).geometry.coordinatesText(), QStringLiteral("5000,3000,5100,3080"));
    QVERIFY(classicAreaLine(w.map().at(0))
                .startsWith(QStringLiteral(R"(<AREA SHAPE="RECT" COORDS="5000,3000,5100,3080")")));
    // Nudged on, past 999 as anywhere.
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    // Shift with the arrow moves by 10: left goes from 5000 to 5010 and right from 5100 to 5110,
    // so the width stays 100.
    QCOMPARE(w.map().at(0).geometry.rect(), (AreaRect{5010, 3000, 5110, 3080}));
}

QTEST_MAIN(TestShapeWindow)
#include "tst_shapewindow.moc"

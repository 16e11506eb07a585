/*
 * Builds a picture window for each interactive test, sends it keys, resizes or a screen position,
 * and reads back the canvas zoom, the status labels and the window frame. The zoom label and the
 * View menu entry are reached through two helpers, so both readouts can be compared with the
 * canvas. Resizes take effect through the event loop, so the tests that resize wait with the QTRY
 * macros before judging the outcome. Data functions supply the rows for the number format,
 * keyboard zoom and window placement.
 */
#include "windowfixture.h"

#include "picture/zoomtext.h"

#include <QMenuBar>

using namespace quillet;

namespace {

// Finds the label by its object name, so the window has to keep the name "zoom" for it.
QString zoomShown(WindowFixture &f)
{
    return f.window.statusBar()->findChild<QLabel *>(u"zoom"_qs)->text();
}

// Picks the last action of the menu, so the zoom entry has to stay at its end. The title is
// matched with its mnemonic, and null comes back if no menu bears it.
QAction *zoomInTheViewMenu(WindowFixture &f)
{
    for (QAction *menu : f.window.menuBar()->actions()) {
        if (menu->text() == u"&View"_qs)
            return menu->menu()->actions().last();
    }
    return nullptr;
}

} // namespace

// What the picture window says of its view and how the view follows the window: the zoom
// shown, Fit following resizes, keyboard zoom keeping the selection in view, the window
// placed on the screen.
class TestPictureView : public QObject {
    Q_OBJECT
private slots:
    void zoomText_data();
    void zoomText();
    void theZoomIsShownInTheStatusBarAndTheViewMenu();
    void fitFollowsResizesUntilTheUserZooms();
    void keyboardZoomKeepsTheSelectedAreaInView_data();
    void keyboardZoomKeepsTheSelectedAreaInView();
    void theStatusFieldsAreNeverCut();
    void theWindowStandsWithinTheScreenFrameIncluded_data();
    void theWindowStandsWithinTheScreenFrameIncluded();
};

void TestPictureView::zoomText_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("text");

    // Percentages are rounded to one decimal, which is dropped when it is zero: 2/3 gives 66.67
    // and so "66.7 %", while 0.25 gives "25 %".
    QTest::newRow("the actual size") << 1.0 << u"100 %"_qs;
    QTest::newRow("a quarter") << 0.25 << u"25 %"_qs;
    QTest::newRow("two thirds, to a tenth") << 2.0 / 3 << u"66.7 %"_qs;
    QTest::newRow("an eighth keeps its half") << 0.125 << u"12.5 %"_qs;
    QTest::newRow("the closest look") << 16.0 << u"1600 %"_qs;
    QTest::newRow("a fit of any value") << 0.41372 << u"41.4 %"_qs;
}

void TestPictureView::zoomText()
{
    QFETCH(double, zoom);
    QFETCH(QString, text);
    // The qualifier is needed: inside the class, plain zoomText names the test method, which hides
    // the function.
    QCOMPARE(quillet::zoomText(zoom), text);
}

void TestPictureView::theZoomIsShownInTheStatusBarAndTheViewMenu()
{
    WindowFixture f({400, 300});
    QCOMPARE(zoomShown(f), u"100 %"_qs);
    QTest::keyClick(&f.canvas(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.canvas().zoom(), 2.0 / 3);
    QCOMPARE(zoomShown(f), u"66.7 %"_qs);
    QCOMPARE(zoomInTheViewMenu(f)->text(), u"66.7 %"_qs);
    // The entry only reports the zoom, so it is disabled and cannot be chosen.
    QVERIFY(!zoomInTheViewMenu(f)->isEnabled());
    QTest::keyClick(&f.canvas(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoomShown(f), u"100 %"_qs);
}

void TestPictureView::fitFollowsResizesUntilTheUserZooms()
{
    WindowFixture f({2000, 1000});
    // A first look shows the whole picture and follows the window, never magnifying.
    const double first = f.canvas().zoom();
    QVERIFY(first < 1);
    f.window.resize(f.window.width() / 2, f.window.height());
    // Halving the width has to lower the zoom before the exact fit is compared, or the old value
    // could be read.
    QTRY_VERIFY(f.canvas().zoom() < first);
    QCOMPARE(f.canvas().zoom(), fitZoom({2000, 1000}, f.viewport()->size()));

    f.canvas().fitToWindow();
    f.window.resize(f.window.width() * 2, f.window.height());
    QTRY_COMPARE(f.canvas().zoom(), fitZoom({2000, 1000}, f.viewport()->size()));
    QCOMPARE(zoomShown(f), quillet::zoomText(f.canvas().zoom()));

    // A zoom by key ends the following, so from here the zoom must survive a resize.
    QTest::keyClick(&f.canvas(), Qt::Key_Plus, Qt::ControlModifier);
    const double zoomed = f.canvas().zoom();
    const int wide = f.viewport()->width();
    f.window.resize(f.window.width() / 2, f.window.height());
    // Waits for the narrower viewport first; otherwise the unchanged zoom would prove nothing.
    QTRY_VERIFY(f.viewport()->width() < wide);
    QCOMPARE(f.canvas().zoom(), zoomed);
}

void TestPictureView::keyboardZoomKeepsTheSelectedAreaInView_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("key");

    QTest::newRow("zooming in on an area at the bottom right")
        << u"900,900,960,950"_qs << int(Qt::Key_Plus);
    QTest::newRow("zooming in on an area at the top left")
        << u"010,010,060,040"_qs << int(Qt::Key_Plus);
    QTest::newRow("the actual size of an area off the middle")
        << u"800,100,850,150"_qs << int(Qt::Key_0);
}

void TestPictureView::keyboardZoomKeepsTheSelectedAreaInView()
{
    QFETCH(QString, area);
    QFETCH(int, key);
    WindowFixture f({1000, 1000});
    f.select(f.addArea(area));
    const AreaRect rect = *f.document.at(0).geometry.rect();
    // Checks after each press, so an area that leaves the view midway is caught even if a later
    // press brings it back.
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(&f.canvas(), Qt::Key(key), Qt::ControlModifier);
        const QRect shown = f.canvas().mapFromScene(sceneRectOf(rect)).boundingRect();
        QVERIFY2(f.viewport()->rect().contains(shown),
                 qPrintable(u"%1 at zoom %2"_qs.arg(area).arg(f.canvas().zoom())));
    }
}

// However narrow the user makes the window, each field shows all of its text: the window
// keeps the room they take.
void TestPictureView::theStatusFieldsAreNeverCut()
{
    // The picture is wider than 1000 pixels so that pointing at pixel 1100 brings up the long
    // warning about 999.
    WindowFixture f({1200, 300});
    f.canvas().showActualSize();
    f.select(f.addArea(u"900,100,990,200"_qs));
    f.moveTo(f.viewOfPixel(1100, 150));
    QVERIFY2(f.statusText().contains(u"past the page's 999"_qs),
             qPrintable(f.statusText()));
    f.window.resize(200, 300);
    // Describes the first visible field narrower than its text, or gives an empty string, so a
    // failed comparison prints the culprit.
    const auto cut = [&] {
        for (const QLabel *field : f.window.statusBar()->findChildren<QLabel *>()) {
            if (field->isVisible()
                && field->width() < field->fontMetrics().horizontalAdvance(field->text()))
                return u"%1 in %2 pixels"_qs.arg(field->text()).arg(field->width());
        }
        return QString();
    };
    QTRY_COMPARE(cut(), QString());
    // Shows that the window did shrink, rather than passing by staying wide.
    QVERIFY(f.window.width() < 800);
}

void TestPictureView::theWindowStandsWithinTheScreenFrameIncluded_data()
{
    QTest::addColumn<QRect>("mainFrame");

    QTest::newRow("room to the right") << QRect(0, 0, 400, 500);
    // Leaves 338 pixels at the right: 330 plus the 8 that the borders take.
    QTest::newRow("just enough room to the right") << QRect(0, 0, 1024 - 330 - 8, 500);
    QTest::newRow("room only below") << QRect(300, 0, 700, 400);
}

void TestPictureView::theWindowStandsWithinTheScreenFrameIncluded()
{
    QFETCH(QRect, mainFrame);
    const QRect screen(0, 0, 1024, 768);
    const QSize chrome(8, 30); // the borders and title bar a window manager adds
    WindowFixture f;
    f.window.placeBeside(mainFrame, chrome, screen);
    // For a window, pos() includes the frame but size() does not, so the chrome is added to the
    // size alone.
    const QRect frame(f.window.pos(), f.window.size() + chrome);
    QVERIFY2(screen.contains(frame), qPrintable(u"%1,%2 %3x%4"_qs.arg(frame.x()).arg(frame.y())
                                                    .arg(frame.width()).arg(frame.height())));
    QVERIFY(!frame.intersects(mainFrame));
}

QTEST_MAIN(TestPictureView)
#include "tst_pictureview.moc"

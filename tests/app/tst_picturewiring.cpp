// The picture window beside the main window: opened from the file panel and by F3, drawing
// areas that Add takes in, and the choice of page it offers.

#include "app/coordinatesedit.h"
#include "app/mainfrm.h"
#include "app/pagechoice.h"
#include "controls/win95button.h"
#include "filepanel/filepanel.h"
#include "page/classicarea.h"
#include "picture/areapropertiesdialog.h"
#include "picture/picturecanvas.h"
#include "picture/pictureloader.h"
#include "picture/picturewindow.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::ui;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;

namespace {

struct Window {
    QTemporaryDir dir;
    // Declared before the window, which is given its address, so that it is built earlier and
    // destroyed later.
    ScriptedDialogs dialogs;
    TMainFrm frm{&dialogs};

    Window()
    {
        // Both pictures are 200 by 100. The drags of the tests stay inside that size, and the
        // HTML5 page is expected to carry it as width and height.
        for (const char *name : {"first.png", "second.png"})
            QImage(200, 100, QImage::Format_RGB32).save(dir.filePath(name));
        ui(frm).DirectoryListBox1->openDirectory(dir.path());
        frm.show();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
    }

    // Null until the picture window has been made, so a test shows it before calling draw, which
    // uses the result unchecked.
    PictureWindow *picture() { return frm.findChild<PictureWindow *>(); }

    void pressF3() { QTest::keyClick(&frm, Qt::Key_F3); }

    // A drag on the picture from one pixel to another.
    void draw(const QPoint &from, const QPoint &to)
    {
        PictureCanvas &canvas = picture()->canvas();
        // The canvas has to be on the screen and laid out before picture pixels can be turned into
        // positions on it.
        QVERIFY(QTest::qWaitForWindowExposed(picture()));
        const auto send = [&](QEvent::Type type, const QPoint &pixel, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            // Aims a quarter of a pixel inside, not at the pixel's corner, where rounding to a
            // whole screen position could fall into the neighbouring pixel.
            const QPoint at = canvas.mapFromScene(QPointF(pixel) + QPointF(0.25, 0.25));
            QMouseEvent event(type, at, canvas.viewport()->mapToGlobal(at), button, buttons,
                              Qt::NoModifier);
            // Goes straight to the viewport, the widget that gets the mouse events of a scroll
            // area, and is handled before sendEvent returns.
            QApplication::sendEvent(canvas.viewport(), &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move is caused by no button, yet carries the left one as held; that is what makes it a
        // drag. The release then has none held.
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
    }
};

} // namespace

class TestPictureWiring : public QObject {
    Q_OBJECT
private slots:
    // Sends the standard paths to Qt's test locations, so that what the program remembers does not
    // mix with the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void f3ShowsAndHidesThePictureBesideTheWindowDecodingItOnce();
    void aDoubleClickedPictureOpensAndTheWindowFollowsTheSelection();
    void aRectangleDrawnOnThePictureIsAdded();
    void aHalfTypedFieldSurvivesADrawnArea();
    void aPictureRemovedBehindTheWindowIsSaidGoneAndShownWhenItComesBack();
    void thePageMenuChoosesTheKindOfPage();
    void noMenuItemHoldsTheUndoKeys();
};

void TestPictureWiring::f3ShowsAndHidesThePictureBesideTheWindowDecodingItOnce()
{
    Window w;
    ui(w.frm).FileBox->selectFile("first.png");
    w.pressF3();
    QVERIFY(w.picture() && w.picture()->isVisible());
    QVERIFY(w.picture()->windowTitle().startsWith("Picture - first.png"));
    QVERIFY(!w.picture()->frameGeometry().intersects(w.frm.frameGeometry()));
    // The picture window may have taken the activation when it was shown, and the next F3 is meant
    // for the main window.
    w.frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.frm));
    w.pressF3();
    QVERIFY(!w.picture()->isVisible());

    // Shown again, the picture is the one already decoded.
    QSignalSpy decoding(w.picture()->findChild<PictureLoader *>(), &PictureLoader::decoding);
    w.pressF3();
    QVERIFY(w.picture()->isVisible());
    QCOMPARE(w.picture()->canvas().pictureSize(), QSize(200, 100));
    QCOMPARE(decoding.count(), 0);
}

void TestPictureWiring::aDoubleClickedPictureOpensAndTheWindowFollowsTheSelection()
{
    Window w;
    ui(w.frm).FileBox->selectFile("second.png");
    // Calls the double-click handler directly; it works on the file selected in the list, so the
    // selection has to come first.
    w.frm.FileBoxDblClick();
    QVERIFY(w.picture() && w.picture()->isVisible());
    QVERIFY(w.picture()->windowTitle().startsWith("Picture - second.png"));
    // With the window already open, selecting another file is enough to change its picture; no
    // second double-click is needed.
    ui(w.frm).FileBox->selectFile("first.png");
    QVERIFY(w.picture()->windowTitle().startsWith("Picture - first.png"));
}

void TestPictureWiring::aPictureRemovedBehindTheWindowIsSaidGoneAndShownWhenItComesBack()
{
    Window w;
    ui(w.frm).FileBox->selectFile("first.png");
    w.pressF3();
    auto *message = w.picture()->findChild<QLabel *>("pictureMessage");
    QVERIFY(QFile::remove(w.dir.filePath("first.png")));
    // Nothing in the test tells the window about the removal. It finds out by itself while the
    // event loop runs, so the check is repeated until it holds or times out.
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("first.png does not exist."));
    // Saved in another size than before, 300 by 150 instead of 200 by 100, so that the size shows
    // the new file was decoded and the old picture not simply shown again.
    QImage(300, 150, QImage::Format_RGB32).save(w.dir.filePath("first.png"));
    QTRY_VERIFY(w.picture()->canvas().isVisible());
    QCOMPARE(w.picture()->canvas().pictureSize(), QSize(300, 150));
    // The file stays chosen while it is away, or its return would not bring the picture back.
    QCOMPARE(ui(w.frm).FileBox->fileName(), QDir::toNativeSeparators(w.dir.filePath("first.png")));
}

void TestPictureWiring::aRectangleDrawnOnThePictureIsAdded()
{
    Window w;
    ui(w.frm).FileBox->selectFile("first.png");
    w.pressF3();
    // Drawn from the lower right corner to the upper left. The area must still come out with its
    // smaller corner first: 100,50 to 10,10 gives 010,010,100,050.
    w.draw({100, 50}, {10, 10});
    // Its answers are asked in the properties box, not by the prompts.
    AreaPropertiesDialog *box = nullptr;
    // Assigns inside the condition, so every retry looks again, and box holds the dialog as soon
    // as there is one.
    QTRY_VERIFY((box = w.picture()->findChild<AreaPropertiesDialog *>()));
    for (const test::Question &question : w.dialogs.asked())
        QVERIFY2(question.kind != test::Question::Kind::Prompt, qPrintable(describe(question)));
    box->accept();
    QCOMPARE(w.frm.document().count(), 1);
    QCOMPARE(classicAreaLine(w.frm.document().at(0)),
             QStringLiteral(R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="index.html" )"
                            R"(OnMouseOver="writeit('010,010,100,050');return true" )"
                            R"(OnMouseOut="Clear();">)"));
    // The field for typed corners is still blank: the drawing did not pass its numbers through it.
    QCOMPARE(ui(w.frm).coords->coordinatesText(), QStringLiteral("   ,   ,   ,   "));
}

// The drawn rectangle is added as a value: the corners being typed stay in the field,
// through the Add and through its undo.
void TestPictureWiring::aHalfTypedFieldSurvivesADrawnArea()
{
    Window w;
    ui(w.frm).FileBox->selectFile("first.png");
    ui(w.frm).coords->setFocus();
    // The mask takes three digits to a number, so "0200" fills the first with 020 and starts the
    // second with 0.
    QTest::keyClicks(ui(w.frm).coords, "0200");
    const QString typed = ui(w.frm).coords->coordinatesText();
    QCOMPARE(typed, QStringLiteral("020,0  ,   ,   "));
    w.pressF3();
    w.draw({10, 10}, {100, 50});
    AreaPropertiesDialog *box = nullptr;
    QTRY_VERIFY((box = w.picture()->findChild<AreaPropertiesDialog *>()));
    // Compared three times, with the box open, after it is accepted and after the undo, since each
    // of these could overwrite the field.
    QCOMPARE(ui(w.frm).coords->coordinatesText(), typed);
    box->accept();
    QCOMPARE(w.frm.document().count(), 1);
    QCOMPARE(w.frm.document().at(0).geometry.coordinatesText(), QStringLiteral("010,010,100,050"));
    QCOMPARE(ui(w.frm).coords->coordinatesText(), typed);

    // The undo keys are now pressed in the picture window, which has to be the active one for its
    // shortcuts to work.
    w.picture()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.picture()));
    QTest::keyClick(&w.picture()->canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.frm.document().count(), 0);
    QCOMPARE(ui(w.frm).coords->coordinatesText(), typed);
}

void TestPictureWiring::thePageMenuChoosesTheKindOfPage()
{
    Window w;
    ui(w.frm).FileBox->selectFile("first.png");
    w.pressF3();
    QMenu *page = nullptr;
    // The menu is found by its text, mnemonic included; if that text changes, page stays null and
    // the check after the loop fails.
    for (QAction *action : w.picture()->menuBar()->actions()) {
        if (action->text() == "&Page")
            page = action->menu();
    }
    QVERIFY(page);
    const QList<QAction *> items = page->actions();
    // The kinds come from the registry of formats, then the scaling.
    QCOMPARE(items.at(0)->text(), QStringLiteral("&Classic page"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("&HTML5 page"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("&SVG page"));
    QVERIFY(items.at(0)->isChecked());
    QVERIFY(!items.at(4)->isEnabled()); // the classic page does not scale
    items.at(2)->trigger();
    QCOMPARE(w.frm.document().settings().kind, PageKind::Svg);
    QVERIFY(!items.at(4)->isEnabled()); // the SVG page scales by itself
    // HTML5 has to be chosen before the scaling, because item 4 is disabled for the other two
    // kinds.
    items.at(1)->trigger();
    items.at(4)->trigger();
    QCOMPARE(w.frm.document().settings().kind, PageKind::Html5);
    QVERIFY(w.frm.document().settings().scaleWithPicture);
    QCOMPARE(rememberedPageSettings().kind, PageKind::Html5); // remembered for the next run

    ui(w.frm).filename1->setText(w.dir.filePath("page.html"));
    w.dialogs.accept().no();
    QTest::mouseClick(ui(w.frm).Go, Qt::LeftButton);
    const QByteArray written = readAll(w.dir.filePath("page.html"));
    QVERIFY(written.startsWith("<!DOCTYPE html>"));
    // The numbers are the size of first.png, which the page takes from the picture although the
    // test never types them.
    QVERIFY(written.contains(R"(width="200" height="100")"));
    // The kind is remembered from one run to the next, and this test starts by expecting the
    // classic page to be checked, so it is put back at the end.
    w.frm.document().setPageKind(PageKind::Classic, false);
}

// Each window holds the undo keys once, itself; a menu item that held them too would make
// them ambiguous, and dead, where a window sees both.
void TestPictureWiring::noMenuItemHoldsTheUndoKeys()
{
    Window w;
    ui(w.frm).FileBox->selectFile("first.png");
    // The picture window is a child of the main window. Once it exists, the search below takes in
    // the actions of both.
    w.pressF3();
    QVERIFY(w.picture());
    const QList<QKeySequence> undoKeys{QKeySequence(Qt::CTRL | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)};
    int undoItems = 0;
    for (const QAction *action : w.frm.findChildren<QAction *>()) {
        undoItems += action->text().startsWith(QStringLiteral("&Undo"));
        for (const QKeySequence &keys : action->shortcuts())
            QVERIFY2(!undoKeys.contains(keys), qPrintable(action->text()));
    }
    // Shows that the search did reach the Undo items; with no actions found, the loop would pass
    // without having checked anything.
    QVERIFY(undoItems > 0);
}

QTEST_MAIN(TestPictureWiring)
#include "tst_picturewiring.moc"

// The whole job done with the keyboard alone: every key goes through the controls and the
// program's own boxes, and not one mouse event is sent.

#include "app/coordinatesedit.h"
#include "app/mainfrm.h"
#include "colours/colorgrid.h"
#include "colours/rolelabel.h"
#include "controls/win95speedbutton.h"
#include "filepanel/filepanel.h"
#include "mainfrmcontrols.h"
#include "testfiles.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quillet;
using quillet::test::ui;
using quillet::test::readAll;

namespace {

// Answers each box as it shows: selects what the box proposes, types the answer and
// presses Enter. Counts every mouse event the application sees.
class KeyboardUser : public QObject {
public:
    explicit KeyboardUser(QStringList answers) : m_answers(std::move(answers))
    {
        qApp->installEventFilter(this);
    }

    QStringList captions; // of the boxes, in the order they showed
    int mouseEvents = 0;
    bool answeredAll() const { return m_answers.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++mouseEvents;
            break;
        case QEvent::Show:
            if (auto *box = qobject_cast<QDialog *>(watched); box && box->isWindow())
                QTimer::singleShot(0, box, [this, box] { answer(box); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    void answer(QDialog *box)
    {
        captions << box->windowTitle();
        // The keys go to the box once it is the active window.
        if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }))
            return box->reject();
        QWidget *field = QApplication::focusWidget();
        if (m_answers.isEmpty() || !field)
            return box->reject();
        const QString typed = m_answers.takeFirst();
        if (!typed.isEmpty()) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, typed);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QStringList m_answers;
};

// A key pressed on the control that has the keyboard; after a box that is the control the
// window gives it back to once it is active again.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QVERIFY(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void tabTo(QWidget *control)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != control; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);
}

} // namespace

class TestKeyboardOnly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void theWholeJobWithoutAMouse();
};

void TestKeyboardOnly::theWholeJobWithoutAMouse()
{
    QTemporaryDir site;
    QVERIFY(QDir(site.path()).mkdir("pictures"));
    quillet::test::writeFile(site.filePath("pictures/plan.gif"), "GIF89a");
    const QString start = QDir::currentPath();
    QVERIFY(QDir::setCurrent(site.path()));

    // Two areas (description, link, link text each), then the page's title and centring.
    KeyboardUser user({"Home", "index.html", "Home", "Shop", "shop.html", "Shop", "Site map",
                       ""});
    {
        TMainFrm frm;
        frm.show();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));

        // Into the subfolder, and its picture.
        tabTo(ui(frm).DirectoryListBox1);
        press(Qt::Key_End);
        press(Qt::Key_Return);
        QCOMPARE(QDir(ui(frm).DirectoryListBox1->directory()).dirName(), QStringLiteral("pictures"));
        tabTo(ui(frm).FileBox);
        press(Qt::Key_Space); // selects the line the list's cursor is on, its first
        QCOMPARE(ui(frm).FileBox->fileName(), QDir(site.filePath("pictures/plan.gif")).absolutePath());

        // Two areas.
        tabTo(ui(frm).coords);
        QTest::keyClicks(ui(frm).coords, "010010100050");
        press(Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(ui(frm).coords, "110010200050");
        press(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(frm.document().count(), 2);

        // Every toggle flipped: hints and text links up; border, frames and full path down.
        for (QWidget *toggle : {ui(frm).hint1, ui(frm).border, ui(frm).Frames, ui(frm).RetainPath, ui(frm).ShowText}) {
            tabTo(toggle);
            press(Qt::Key_Space);
        }

        // Maroon text, then green links.
        tabTo(ui(frm).ColorGrid1);
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        tabTo(ui(frm).link);
        press(Qt::Key_Space);
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        // The cursor starts on the links' colour, blue: green is up and two to the left.
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_Return);

        tabTo(ui(frm).filename1);
        QTest::keyClicks(ui(frm).filename1, "plan.html");
        press(Qt::Key_G, Qt::AltModifier);
    }
    QDir::setCurrent(start);

    QVERIFY(user.answeredAll());
    QCOMPARE(user.captions, (QStringList{"Statusbar", "Reference", "Text link", "Statusbar",
                                         "Reference", "Text link", "Title", "Confirm"}));
    QCOMPARE(user.mouseEvents, 0);
    const QString page = QString::fromUtf8(readAll(site.filePath("pictures/plan.html")));
    QVERIFY2(!page.isEmpty(), "no page was written");
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    QVERIFY(lines.contains(
        R"(<BODY BGCOLOR="white" TEXT="maroon" ALINK="red" VLINK="purple" LINK="green">)"));
    QVERIFY(lines.contains(u"<CENTER>"));
    const QString picture = QDir(site.filePath("pictures/plan.gif")).absolutePath();
    QVERIFY(lines.contains(QStringLiteral(R"(<IMG USEMAP="#Navigate" SRC="%1" Border=1>)")
                               .arg(picture)));
    QCOMPARE(lines.filter(QStringLiteral("<AREA ")),
             (QStringList{R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="index.html" )"
                          R"(OnMouseOver="writeit('Home');return true" OnMouseOut="Clear();">)",
                          R"(<AREA SHAPE="RECT" COORDS="110,010,200,050" HREF="shop.html" )"
                          R"(OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();">)"}));
    QVERIFY(lines.filter(QStringLiteral("<A HREF")).isEmpty()); // the text links toggled off
}

QTEST_MAIN(TestKeyboardOnly)
#include "tst_keyboardonly.moc"

// The coordinates field driven by keys, the clipboard and focus moves in a shown window.

#include "platformui/beep.h"
#include "app/coordinatesedit.h"
#include "platformui/qtdialogs.h"
#include "scripteddialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

namespace {

// Keys, pastes and focus moves are sent to a coordinates field in a real, active window, and the
// tests then read its text, its caret, the errors asked for and the beeps. The field holds twelve
// digit positions in four groups of three with fixed commas between them, and an empty position
// reads as a blank. Before every row init() builds a new window with the field focused and a
// second field after it, and cleanup() takes it down. Most rules turn on whether the user has
// changed the text since entering the field, not on whether the text is complete.
const QString kEmpty = QStringLiteral("   ,   ,   ,   ");

const QList<Question> kNoQuestion;
// A list of one, so comparing it with asked() also proves that the error was raised once and not
// again when the focus came back.
const QList<Question> kIncompleteError = {
    {Question::Kind::Error,
     {},
     QStringLiteral("Invalid input value.  Use escape key to abandon changes"),
     {}}};

// The window around the field: keeps the keys that the field passes on.
class Window : public QWidget {
public:
    // A key the field accepts never gets here, since Qt hands a key press to the parent only when
    // the child ignores it.
    QList<int> keysReceived;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keysReceived << event->key();
        event->accept();
    }
};

// Types each character as one key, also characters that have no key code of their own.
void typeKeys(QWidget *widget, const QString &keys)
{
    for (const QChar c : keys) {
        // For ASCII the key code equals the upper case character, so "a" becomes Key_A and ","
        // becomes Key_Comma. Others, such as U+0663, travel only as the text of the event.
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        // The character is passed as text because a line edit inserts the text of a key event, not
        // its code.
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// Opens the menu as the keyboard would and returns it while it is still open, or null if no menu
// came up. The caller closes it.
QMenu *openContextMenu(QWidget *widget)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so no text, beep or question carries
// over from one row to the next.
class TestCoordinatesEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void writtenTextReadsBackExactly_data();
    void writtenTextReadsBackExactly();
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void pastingFromTheMenuKeepsOnlyTheDigits();
    void leavingAnIncompleteChangeIsRefused_data();
    void leavingAnIncompleteChangeIsRefused();
    void leavingWithoutError_data();
    void leavingWithoutError();
    void enter_data();
    void enter();
    void escapeAbandonsTheChanges();
    void escapePutsBackTheTextOfTheLastFocusIn();
    void windowShortcutsWaitWhileTheFieldHoldsChanges_data();
    void windowShortcutsWaitWhileTheFieldHoldsChanges();
    void theErrorBoxReportsOnceAndGivesTheFocusBack();
    void focusOutsideTheWindowIsNoLeaving_data();
    void focusOutsideTheWindowIsNoLeaving();
    void screenReadersReadTheFieldAsShown_data();
    void screenReadersReadTheFieldAsShown();

private:
    // The beep action that was in place before the tests, kept to be put back at the end.
    std::function<void()> m_sound;
    int m_beeps = 0;
    // Declared before the window because the field in that window is built on a reference to these
    // dialogs.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Window> m_window;
    // Owned by m_window as its child, like m_other. Both pointers are stale between cleanup() and
    // the next init().
    CoordinatesEdit *m_edit = nullptr;
    QLineEdit *m_other = nullptr; // next in the tab order
};

void TestCoordinatesEdit::initTestCase()
{
    // Counts the beeps instead of sounding them. The counter is a member, so this action must be
    // replaced before the test object goes away.
    m_sound = setBeepAction([this] { ++m_beeps; });
}

void TestCoordinatesEdit::cleanupTestCase()
{
    setBeepAction(std::move(m_sound));
}

void TestCoordinatesEdit::init()
{
    m_beeps = 0;
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<Window>();
    m_edit = new CoordinatesEdit(*m_dialogs, m_window.get());
    m_edit->setGeometry(8, 16, 209, 20);
    // Created after the field, which makes it the next stop for Tab without setting a tab order.
    m_other = new QLineEdit(m_window.get());
    m_other->setGeometry(8, 40, 209, 20);
    m_window->show();
    m_window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the focus has to wait for
    // this.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // This is the entry that sets what Escape puts back. The field is still empty here, so tests
    // that only type return to kEmpty.
    m_edit->setFocus(Qt::TabFocusReason);
    QVERIFY(m_edit->hasFocus());
}

void TestCoordinatesEdit::cleanup()
{
    // The window goes first, since its field refers to the dialogs.
    m_window.reset();
    m_dialogs.reset();
}

void TestCoordinatesEdit::writtenTextReadsBackExactly_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");

    QTest::newRow("the first group alone")
        << "010,   ,   ,   " << "010,___,___,___" << "010,   ,   ,   ";
    QTest::newRow("all twelve digits")
        << "010,010,100,050" << "010,010,100,050" << "010,010,100,050";
    // Blanks keep their places: "0 1" shows as "0_1" and is not closed up to "01".
    QTest::newRow("empty positions inside the groups")
        << "0 1,  2,3  , 4 " << "0_1,__2,3__,_4_" << "0 1,  2,3  , 4 ";
    QTest::newRow("no digit at all") << kEmpty << "___,___,___,___" << kEmpty;
    QTest::newRow("the empty text empties all twelve positions")
        << "" << "___,___,___,___" << kEmpty;
}

// An empty position shows as "_" but reads as a blank, so the AREA lines never see the mark.
void TestCoordinatesEdit::writtenTextReadsBackExactly()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QFETCH(QString, read);

    // Fills all twelve positions first, so a position that the next write fails to empty would
    // still show a 9.
    m_edit->setCoordinatesText(QStringLiteral("999,999,999,999"));
    m_edit->setCoordinatesText(written);
    QCOMPARE(m_edit->displayText(), shown);
    QCOMPARE(m_edit->coordinatesText(), read);
}

void TestCoordinatesEdit::typing_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits fill the positions and step over the commas")
        << kEmpty << "010010100050" << "010,010,100,050" << 0;
    QTest::newRow("three digits fill the first group alone")
        << kEmpty << "010" << "010,   ,   ,   " << 0;
    // The thirteenth digit is dropped silently. Beeps are for characters that are refused, not for
    // a full field.
    QTest::newRow("a digit past the last position is dropped")
        << kEmpty << "0100101000509" << "010,010,100,050" << 0;
    // The caret goes to the start even though the first group is filled, so five nines overwrite
    // "010" and run on to "999,99 ".
    QTest::newRow("typing after a write starts at the first position")
        << "010,   ,   ,   " << "99999" << "999,99 ,   ,   " << 0;
    // The refused "a" and "B" do not move the caret either, so 1 and 2 end up side by side, with
    // two beeps.
    QTest::newRow("letters are refused with a beep") << kEmpty << "1a2B" << "12 ,   ,   ,   " << 2;
    QTest::newRow("a comma is refused rather than jumping to the next group")
        << kEmpty << "1,2" << "12 ,   ,   ,   " << 1;
    // The blank leaves the caret at the first position, so the 9 replaces the 1 and not the 2.
    QTest::newRow("a blank is refused rather than emptying a position")
        << "123,456,789,012" << " 9" << "923,456,789,012" << 1;
    // U+0663 is a digit to QChar::isDigit(), so the field has to test for 0 to 9 itself.
    QTest::newRow("a digit of another script is refused")
        << kEmpty << QStringLiteral("1") + QChar(0x0663) + u'2' << "12 ,   ,   ,   " << 1;
}

void TestCoordinatesEdit::typing()
{
    QFETCH(QString, written);
    QFETCH(QString, keys);
    QFETCH(QString, read);
    QFETCH(int, beeps);

    m_edit->setCoordinatesText(written);
    typeKeys(m_edit, keys);
    QCOMPARE(m_edit->coordinatesText(), read);
    QCOMPARE(m_beeps, beeps);
}

// The caret column counts characters including the commas, so the groups start at 0, 4, 8 and 12.
void TestCoordinatesEdit::pasting_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("read");

    // The digits in the clipboard are 10203040. They fill the groups as 102, 030 and 40, whatever
    // the separators between them meant.
    QTest::newRow("only the digits are kept, in order")
        << kEmpty << 0 << "x10, 20; 30/40" << "102,030,40 ,   ";
    // Caret 2 is the last position of the first group: one 9 lands there, and the other two land
    // at 4 and 5 beyond the comma.
    QTest::newRow("digits fill from the caret and step over the commas")
        << kEmpty << 2 << "999" << "  9,99 ,   ,   ";
    // Caret 4 starts the second group. The dash is skipped without using up a position, so 2 and 2
    // overwrite positions 4 and 5.
    QTest::newRow("digits overwrite the positions they reach")
        << "111,111,111,111" << 4 << "2-2" << "111,221,111,111";
    QTest::newRow("digits past the last position are dropped")
        << kEmpty << 0 << "1234567890123456" << "123,456,789,012";
    QTest::newRow("a text without digits changes nothing")
        << "010,   ,   ,   " << 0 << "abc, ;" << "010,   ,   ,   ";
}

void TestCoordinatesEdit::pasting()
{
    QFETCH(QString, written);
    QFETCH(int, caret);
    QFETCH(QString, clipboard);
    QFETCH(QString, read);

    m_edit->setCoordinatesText(written);
    m_edit->setCursorPosition(caret);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->coordinatesText(), read);
    // Unlike typing, pasting drops unwanted characters without a beep, since a copied text often
    // has separators in it.
    QCOMPARE(m_beeps, 0);
}

// The menu's action does not pass through the field's key handling, so it needs its own check that
// the digits are filtered as with Ctrl+V.
void TestCoordinatesEdit::pastingFromTheMenuKeepsOnlyTheDigits()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("(10, 20)"));
    QMenu *menu = openContextMenu(m_edit);
    QVERIFY(menu);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // Only the start is compared because Qt can append the shortcut to the action's text.
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(m_edit->coordinatesText(), QStringLiteral("102,0  ,   ,   "));
}

// The caret column is the first empty position, where the refused leaving must put the caret, not
// where the typing stopped.
void TestCoordinatesEdit::leavingAnIncompleteChangeIsRefused_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<int>("caret");

    QTest::newRow("one digit typed into the empty field, left by Tab")
        << kEmpty << "5" << false << 1;
    QTest::newRow("one digit typed into the empty field, left by a click")
        << kEmpty << "5" << true << 1;
    // "01001" gives "010,01 ", whose first blank is at 6: three digits, a comma and two digits
    // come before it.
    QTest::newRow("the second group left short") << kEmpty << "01001" << false << 6;
    QTest::newRow("only the last position empty") << kEmpty << "01001010005" << false << 14;
    // The typed 1 replaces an equal 1, so the text is the same as before and still counts as
    // changed. The caret then jumps from 1 to the gap at 9.
    QTest::newRow("a gap kept from the written text") << "123,456,7 9,012" << "1" << false << 9;
}

void TestCoordinatesEdit::leavingAnIncompleteChangeIsRefused()
{
    QFETCH(QString, written);
    QFETCH(QString, keys);
    QFETCH(bool, byClick);
    QFETCH(int, caret);

    m_edit->setCoordinatesText(written);
    typeKeys(m_edit, keys);
    // Kept to show that the refusal leaves the typed digits in place.
    const QString typed = m_edit->coordinatesText();
    if (byClick)
        QTest::mouseClick(m_other, Qt::LeftButton);
    else
        QTest::keyClick(m_edit, Qt::Key_Tab);

    QCOMPARE(m_dialogs->asked(), kIncompleteError);
    QCOMPARE(m_beeps, 1);
    // The focus has to be back in the field by now, for a click on the other field as much as for
    // Tab.
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->cursorPosition(), caret);
    QCOMPARE(m_edit->coordinatesText(), typed);
}

void TestCoordinatesEdit::leavingWithoutError_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("escape");
    // A null string means no rewrite. It is tested with isNull(), so an empty text would still be
    // written.
    QTest::addColumn<QString>("rewritten"); // written after the keys, unless null

    QTest::newRow("all twelve digits typed") << kEmpty << "010010100050" << false << QString();
    // Incomplete text from the program is accepted as long as the user has not touched it.
    QTest::newRow("an incomplete written text left untouched")
        << "010,   ,   ,   " << "" << false << QString();
    QTest::newRow("changes abandoned with Escape") << kEmpty << "5" << true << QString();
    // A write from the program replaces the typed digits and also ends the changed state, so the
    // blanks it leaves are no error.
    QTest::newRow("an incomplete text written over the changes")
        << kEmpty << "5" << false << "010,   ,   ,   ";
}

void TestCoordinatesEdit::leavingWithoutError()
{
    QFETCH(QString, written);
    QFETCH(QString, keys);
    QFETCH(bool, escape);
    QFETCH(QString, rewritten);

    m_edit->setCoordinatesText(written);
    typeKeys(m_edit, keys);
    if (escape)
        QTest::keyClick(m_edit, Qt::Key_Escape);
    if (!rewritten.isNull())
        m_edit->setCoordinatesText(rewritten);
    QTest::keyClick(m_edit, Qt::Key_Tab);

    QCOMPARE(m_dialogs->asked(), kNoQuestion);
    QCOMPARE(m_beeps, 0);
    QVERIFY(m_other->hasFocus());
}

// Enter checks the text just as leaving does, but the focus stays. The field keeps the key if it
// holds changes and otherwise passes it to the window.
void TestCoordinatesEdit::enter_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("caret"); // where the keys start, -1 where writing left it
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pasted"); // the keys come from the clipboard
    QTest::addColumn<bool>("kept");   // Enter stays in the field
    QTest::addColumn<int>("errorCaret"); // -1: no error

    QTest::newRow("a change leaving positions empty is checked")
        << kEmpty << -1 << "5" << false << true << 1;
    QTest::newRow("a complete change stays in the field without error")
        << kEmpty << -1 << "010010100050" << false << true << -1;
    // The caret goes to 2, the first blank after the pasted 1 and 2.
    QTest::newRow("pasted digits are a change") << kEmpty << -1 << "12" << true << true << 2;
    QTest::newRow("an untouched empty field passes Enter on")
        << kEmpty << -1 << "" << false << false << -1;
    QTest::newRow("an untouched incomplete written text passes Enter on")
        << "010,   ,   ,   " << -1 << "" << false << false << -1;
    // Caret 15 is behind the last of the 15 characters. The 5 finds no position, the text is not
    // marked as changed, and Enter goes on to the window.
    QTest::newRow("a digit dropped past the last position is no change")
        << "010,010,100,050" << 15 << "5" << false << false << -1;
}

void TestCoordinatesEdit::enter()
{
    QFETCH(QString, written);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(bool, pasted);
    QFETCH(bool, kept);
    QFETCH(int, errorCaret);

    m_edit->setCoordinatesText(written);
    if (caret >= 0)
        m_edit->setCursorPosition(caret);
    if (pasted) {
        QGuiApplication::clipboard()->setText(keys);
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        typeKeys(m_edit, keys);
    }
    QTest::keyClick(m_edit, Qt::Key_Return);

    // The window sees Return exactly when the field did not keep it.
    QCOMPARE(m_window->keysReceived.contains(Qt::Key_Return), !kept);
    QVERIFY(m_edit->hasFocus());
    if (errorCaret < 0) {
        QCOMPARE(m_dialogs->asked(), kNoQuestion);
        QCOMPARE(m_beeps, 0);
    } else {
        QCOMPARE(m_dialogs->asked(), kIncompleteError);
        QCOMPARE(m_beeps, 1);
        QCOMPARE(m_edit->cursorPosition(), errorCaret);
    }
}

void TestCoordinatesEdit::escapeAbandonsTheChanges()
{
    typeKeys(m_edit, QStringLiteral("0101"));
    QTest::keyClick(m_edit, Qt::Key_Escape);
    // Nothing was in the field when it was entered, so all four digits go, not just the last one.
    QCOMPARE(m_edit->coordinatesText(), kEmpty);
    // The first Escape is used up by the field, so a dialog closing on Escape would stay open.
    QVERIFY(m_window->keysReceived.isEmpty());

    // With the changes gone, both keys go on to the window.
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QTest::keyClick(m_edit, Qt::Key_Return);
    QCOMPARE(m_window->keysReceived, QList<int>({Qt::Key_Escape, Qt::Key_Return}));
    QCOMPARE(m_dialogs->asked(), kNoQuestion);
}

void TestCoordinatesEdit::escapePutsBackTheTextOfTheLastFocusIn()
{
    // The focus moves away so that the next write happens outside the field and is what the
    // following entry finds.
    m_other->setFocus(Qt::TabFocusReason);
    m_edit->setCoordinatesText(QStringLiteral("010,   ,   ,   "));
    QTest::keyClick(m_other, Qt::Key_Backtab);
    QVERIFY(m_edit->hasFocus());
    m_edit->setCoordinatesText(QStringLiteral("020,   ,   ,   ")); // written while in the field
    typeKeys(m_edit, QStringLiteral("9"));
    QTest::keyClick(m_edit, Qt::Key_Escape);
    // The typed 9 had changed "020" to "920", yet Escape goes back past the program's write to the
    // text found on entry.
    QCOMPARE(m_edit->coordinatesText(), QStringLiteral("010,   ,   ,   "));

    // Leaving with all digits typed and coming back moves the text Escape puts back.
    typeKeys(m_edit, QStringLiteral("111111111111"));
    // All twelve positions are filled, so Tab is not refused and coming back counts as a new
    // entry.
    QTest::keyClick(m_edit, Qt::Key_Tab);
    QTest::keyClick(m_other, Qt::Key_Backtab);
    typeKeys(m_edit, QStringLiteral("2"));
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QCOMPARE(m_edit->coordinatesText(), QStringLiteral("111,111,111,111"));
    QCOMPARE(m_dialogs->asked(), kNoQuestion);
}

void TestCoordinatesEdit::windowShortcutsWaitWhileTheFieldHoldsChanges_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("fires");

    QTest::newRow("Enter after a change stays in the field") << "5" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape after a change stays in the field") << "5" << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in an untouched field reaches the window")
        << "" << int(Qt::Key_Return) << true;
    QTest::newRow("Escape in an untouched field reaches the window")
        << "" << int(Qt::Key_Escape) << true;
}

// Qt offers a key to the window's shortcuts before the focused widget gets it, unless that widget
// claims it first. The field must claim Enter and Escape only while it holds changes.
void TestCoordinatesEdit::windowShortcutsWaitWhileTheFieldHoldsChanges()
{
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(bool, fires);

    // It lives on the stack with the window as parent. It is destroyed at the end of the test,
    // before cleanup() deletes the window, and so leaves the parent's children in time.
    QShortcut shortcut(QKeySequence(key), m_window.get());
    int fired = 0;
    connect(&shortcut, &QShortcut::activated, this, [&fired] { ++fired; });
    typeKeys(m_edit, keys);
    QTest::keyClick(m_edit, Qt::Key(key));
    QCOMPARE(fired, fires ? 1 : 0);
}

// The program's own error box, answered as soon as it shows. While it is open it has the
// focus, and closing it gives the focus back to the field.
void TestCoordinatesEdit::theErrorBoxReportsOnceAndGivesTheFocusBack()
{
    // A window of its own, because the field from init() is tied to the scripted dialogs and would
    // never show a real box.
    Window window;
    QtDialogs dialogs(&window);
    auto *edit = new CoordinatesEdit(dialogs, &window);
    // Gives Tab another field to go to, so that the key really tries to leave.
    new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus(Qt::TabFocusReason);

    QStringList shown;
    bool focusLeftTheField = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Waits until the box is the active window. Answered earlier, it might close before it had
        // taken the focus, and the test would miss the case it is for.
        if (box && box->isActiveWindow()) {
            // One entry for each box answered, so a second report caused by the box taking the
            // focus would show up as a longer list.
            shown << box->text();
            focusLeftTheField = focusLeftTheField || !edit->hasFocus();
            box->accept();
        }
    });
    // Started before the Tab key because the box is modal: keyClick returns only after the box has
    // closed, so the answer has to come from the event loop inside it.
    answer.start(0);
    typeKeys(edit, QStringLiteral("0101"));
    QTest::keyClick(edit, Qt::Key_Tab);
    answer.stop();

    QCOMPARE(shown, {QStringLiteral("Invalid input value.  Use escape key to abandon changes.")});
    QVERIFY(focusLeftTheField);
    QCOMPARE(m_beeps, 1);
    window.activateWindow(); // the desktop does this when the box closes; offscreen does not
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(edit->hasFocus());
    // "0101" fills positions 0, 1, 2 and 4, so the first blank is at 5.
    QCOMPARE(edit->cursorPosition(), 5);
    QTest::keyClick(edit, Qt::Key_Escape); // the text before the typing, not after it
    QCOMPARE(edit->coordinatesText(), kEmpty);
}

void TestCoordinatesEdit::focusOutsideTheWindowIsNoLeaving_data()
{
    QTest::addColumn<bool>("otherWindow"); // else the field's menu

    QTest::newRow("another window becomes active") << true;
    QTest::newRow("the field's menu opens and closes") << false;
}

void TestCoordinatesEdit::focusOutsideTheWindowIsNoLeaving()
{
    QFETCH(bool, otherWindow);

    // One digit leaves the field changed and incomplete, so treating either focus loss as leaving
    // would raise the error.
    typeKeys(m_edit, QStringLiteral("5"));
    if (otherWindow) {
        QWidget second;
        second.show();
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        // Makes sure the focus was really lost, or the rest would prove nothing.
        QVERIFY(!m_edit->hasFocus());
        second.close();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    } else {
        QMenu *menu = openContextMenu(m_edit);
        QVERIFY(menu);
        menu->close();
    }
    // Qt gives the focus back to the field when its window becomes active again or its menu
    // closes, with no call from the test.
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_dialogs->asked(), kNoQuestion);

    // Coming back is no new entry either: Escape still puts back the text before the typing.
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QCOMPARE(m_edit->coordinatesText(), kEmpty);
}

void TestCoordinatesEdit::screenReadersReadTheFieldAsShown_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("read");

    QTest::newRow("empty, every position a blank") << kEmpty << "" << "___,___,___,___";
    QTest::newRow("the first group typed") << kEmpty << "010" << "010,___,___,___";
    QTest::newRow("a gap in the middle") << "010,  5,100,050" << "" << "010,__5,100,050";
}

// As the screen shows the field, not as its text without blanks (",,," when empty).
void TestCoordinatesEdit::screenReadersReadTheFieldAsShown()
{
    QFETCH(QString, written);
    QFETCH(QString, keys);
    QFETCH(QString, read);
    m_edit->setCoordinatesText(written);
    typeKeys(m_edit, keys);
    // Qt keeps and owns this interface, so it is not deleted here.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_edit);
    QVERIFY(field && field->textInterface());
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Value), read);
    // Twelve positions and three commas, however many positions are empty.
    QCOMPARE(field->textInterface()->characterCount(), 15);
    QCOMPARE(field->textInterface()->text(0, 15), read);
    // The end offset is exclusive: 4 to 7 is the second group, "__5" in the last row. A reader
    // asking for part of the text must get the same marks as for the whole.
    QCOMPARE(field->textInterface()->text(4, 7), read.mid(4, 3));
    QVERIFY(field->state().editable);
}

// Starts a QApplication, which the widgets, the clipboard and the focus handling need, and runs
// the private slots in the order they are declared.
QTEST_MAIN(TestCoordinatesEdit)
#include "tst_coordinatesedit.moc"

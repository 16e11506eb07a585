/*
 * Opens the prompt and message boxes, drives them with keys, the clipboard and closing, and
 * compares their titles, texts, buttons and answers. Most tests build a box directly, without an
 * owner, and wait until it is exposed before sending it keys. The last test goes through QtDialogs
 * over a window of its own; there each call blocks until its dialog has closed, so the closing is
 * queued before the call.
 */
#include "platform/dialogs.h"
#include "platformui/messageboxes.h"
#include "platformui/promptbox.h"
#include "platformui/qtdialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace quillet;

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

using Ask = std::function<void(Dialogs &)>;

// A window with two fields, the second holding the keyboard, in a font of its own.
struct Owner {
    // Declared before the fields, since they are built with its address as their parent; as their
    // parent it also deletes them.
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);

    Owner()
    {
        // Set on this window and not on the application, so a box can have this font only by
        // taking it from its owner.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        window.setFont(font);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // The second field and not the first, so that a window which merely focused its first
        // field again would not pass for one that gave the keyboard back.
        second->setFocus();
    }
};

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void promptStartsWithDefaultSelected();
    void promptLimitsTypingTo255Characters();
    void pastingIntoThePromptKeepsOneShortLine_data();
    void pastingIntoThePromptKeepsOneShortLine();
    void promptAnswer_data();
    void promptAnswer();
    void informationBox();
    void confirmationBox();
    void confirmationAnswer_data();
    void confirmationAnswer();
    void errorBox();
    void aLoneCarriageReturnBreaksTheLine_data();
    void aLoneCarriageReturnBreaksTheLine();
    void eachBoxTakesTheWindowFontAndGivesTheKeyboardBack_data();
    void eachBoxTakesTheWindowFontAndGivesTheKeyboardBack();
};

void TestDialogs::promptStartsWithDefaultSelected()
{
    PromptBox box(QStringLiteral("Reference"), QStringLiteral("The file linked to the map:"),
                  QStringLiteral("index.html"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Reference"));
    QCOMPARE(box.edit()->text(), QStringLiteral("index.html"));
    QCOMPARE(box.edit()->selectedText(), QStringLiteral("index.html"));
    // A screen reader names the field by the prompt's text.
    QCOMPARE(QAccessible::queryAccessibleInterface(box.edit())->text(QAccessible::Name),
             QStringLiteral("The file linked to the map:"));
}

void TestDialogs::promptLimitsTypingTo255Characters()
{
    PromptBox box(QStringLiteral("Title"), QStringLiteral("Page title:"), QString());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // 45 keys more than the field takes; the surplus must be dropped without replacing what is
    // already there.
    QTest::keyClicks(box.edit(), QString(300, u'x'));
    QCOMPARE(box.edit()->text().size(), 255);
}

// Through the clipboard and Ctrl+V, as a user pastes, over the selected default.
void TestDialogs::pastingIntoThePromptKeepsOneShortLine_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");

    QTest::newRow("a pasted line feed becomes a blank") << "Home\nPage" << "Home Page";
    QTest::newRow("a pasted CR LF becomes one blank") << "Home\r\nPage" << "Home Page";
    // The length of 9 is given because the text holds a NUL, at which a search for the end would
    // stop. The literal is in pieces because a hex escape takes every hex digit after it: \x1b
    // followed directly by c would be read as \x1bc.
    QTest::newRow("NUL and other control characters are dropped, tab kept")
        << QString::fromUtf16(u"a\0b\x1b" u"c\td\x7f" u"e", 9) << "abc\tde";
    // These are 400 UTF-16 units, so a limit that counted units would cut them.
    QTest::newRow("200 pasted emoji are 200 characters and fit")
        << kSmile.repeated(200) << kSmile.repeated(200);
    // 255 emoji are 510 units. A cut at 255 units would leave 127 emoji and half of a surrogate
    // pair.
    QTest::newRow("300 pasted emoji are cut to 255 whole ones")
        << kSmile.repeated(300) << kSmile.repeated(255);
}

void TestDialogs::pastingIntoThePromptKeepsOneShortLine()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, field);

    PromptBox box(QStringLiteral("Statusbar"),
                  QStringLiteral("Description to be shown in statusbar"),
                  QStringLiteral("010,010,100,050"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QApplication::clipboard()->setText(clipboard);
    // Checked before pasting, so that a clipboard which did not take the text is not mistaken for
    // a fault of the field.
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QTest::keyClick(box.edit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.edit()->text(), field);
}

// Typing replaces the selected default; only OK (or Enter) keeps the edited text.
void TestDialogs::promptAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");

    QTest::newRow("Enter keeps the typed text") << "home.html" << int(Qt::Key_Return) << "home.html";
    // Nothing is typed here, so the field is emptied by the Delete key alone. The answer must be
    // the empty text and not fall back to index.html.
    QTest::newRow("Enter on an emptied field gives empty") << "" << int(Qt::Key_Return) << "";
    QTest::newRow("Escape gives the default whatever was typed")
        << "home.html" << int(Qt::Key_Escape) << "index.html";
}

void TestDialogs::promptAnswer()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, answer);

    PromptBox box(QStringLiteral("Reference"), QStringLiteral("The file linked to the map:"),
                  QStringLiteral("index.html"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The default is still selected, so one Delete removes all of it.
    QTest::keyClick(box.edit(), Qt::Key_Delete);
    QTest::keyClicks(box.edit(), typed);
    QTest::keyClick(box.edit(), Qt::Key(key));
    // The key must have closed the box by itself; the answer is read from the closed box.
    QVERIFY(!box.isVisible());
    QCOMPARE(box.answer(), answer);
}

void TestDialogs::informationBox()
{
    auto box = makeInformationBox(QStringLiteral("You must specify a filename!"), nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->text(), QStringLiteral("You must specify a filename!"));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), QStringLiteral("&OK"));
}

void TestDialogs::confirmationBox()
{
    auto box = makeConfirmationBox(QStringLiteral("Do you wish to center the contents of the page?"),
                                   kConfirmCaption, nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->buttons().size(), 2);
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Yes"));
    // The escape button is what QMessageBox reports for Escape and also when the box is closed
    // from its title bar.
    QCOMPARE(box->escapeButton()->text(), QStringLiteral("&No"));
}

void TestDialogs::confirmationAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Enter answers Yes") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << false;
    // Key_unknown is only a marker in this table: the test sends no key for it and calls close()
    // instead.
    QTest::newRow("closing the box answers No") << int(Qt::Key_unknown) << false;
}

void TestDialogs::confirmationAnswer()
{
    QFETCH(int, key);
    QFETCH(bool, yes);

    auto box = makeConfirmationBox(QStringLiteral("Overwrite?"), kConfirmCaption, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    if (key == Qt::Key_unknown)
        box->close();
    else
        QTest::keyClick(box.get(), Qt::Key(key));
    QVERIFY(!box->isVisible());
    QCOMPARE(answeredYes(*box), yes);
}

void TestDialogs::errorBox()
{
    // The application name belongs to the whole process and gives the box its title, so the old
    // one is kept and put back in the last line.
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    auto box = makeErrorBox(QStringLiteral("Stream write error"), nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Quillet"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The message was given without a full stop; the box adds it.
    QCOMPARE(box->text(), QStringLiteral("Stream write error."));
    QCOMPARE(box->buttons().size(), 1);

    QApplication::setApplicationName(QString(70, u'Q'));
    // A name of 70 characters is cut to 63 in the title.
    QCOMPARE(makeErrorBox(QStringLiteral("x"), nullptr)->windowTitle(), QString(63, u'Q'));
    QApplication::setApplicationName(name);
}

void TestDialogs::aLoneCarriageReturnBreaksTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a lone CR") << "The picture a.gif was not found.\rPlease choose it"
                               << "The picture a.gif was not found.\nPlease choose it";
    QTest::newRow("a CR at the end") << "Overwrite?\r" << "Overwrite?\n";
    QTest::newRow("CR LF stays one break") << "first\r\nsecond" << "first\r\nsecond";
}

void TestDialogs::aLoneCarriageReturnBreaksTheLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    auto box = makeConfirmationBox(text, kConfirmCaption, nullptr);
    // This is the object name QMessageBox gives its own text label. It is no public interface of
    // Qt, hence the check that a label was found.
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
    // A break at the end has no text after it, so only one line of height is asked for there; the
    // other rows have text on both sides of the break.
    const int lines = text.endsWith(u'\r') ? 1 : 2;
    // Comparing the string alone would not show that the label really lays the text out on two
    // lines.
    QVERIFY(label->sizeHint().height() >= lines * label->fontMetrics().lineSpacing());
}

void TestDialogs::eachBoxTakesTheWindowFontAndGivesTheKeyboardBack_data()
{
    // The call itself is the test data, so one body serves every dialog. The answers are dropped,
    // since only the font and the focus matter here.
    QTest::addColumn<Ask>("ask");

    QTest::newRow("prompt") << Ask([](Dialogs &d) { d.prompt("Statusbar", "Describe:", "x"); });
    QTest::newRow("information") << Ask([](Dialogs &d) { d.information("Done"); });
    QTest::newRow("confirmation") << Ask([](Dialogs &d) { d.confirm("Sure?"); });
    QTest::newRow("error") << Ask([](Dialogs &d) { d.error("Stream write error"); });
    QTest::newRow("Browse") << Ask([](Dialogs &d) { d.chooseFileName("Choose", "*.*", "*.*"); });
    QTest::newRow("open page") << Ask([](Dialogs &d) { d.openFileName("Load", {"All (*)"}); });
}

void TestDialogs::eachBoxTakesTheWindowFontAndGivesTheKeyboardBack()
{
    QFETCH(Ask, ask);

    Owner owner;
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    QtDialogs dialogs(&owner.window);
    QFont boxFont;
    bool opened = false;
    // Queued before ask is called, because ask does not return while the dialog is open; the timer
    // fires inside the dialog's own event loop. The locals it captures by reference are still
    // alive then.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        // Recorded here and checked after ask has returned: a failing QVERIFY inside the lambda
        // would leave only the lambda, not the test.
        opened = true;
        // Copied while the box is open, as it may be gone once ask returns.
        boxFont = box->font();
        // The box has the keyboard now; Escape closes every one of them.
        QApplication::focusWidget()->clearFocus();
        // The cast is unchecked and relies on each row of the table opening a QDialog. Rejecting
        // ends the modal loop, and ask returns.
        static_cast<QDialog *>(box)->reject();
    });
    ask(dialogs);

    QVERIFY(opened);
    QCOMPARE(boxFont, owner.window.font());
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    // Focus is asked for only once the window is active again, because an inactive window has no
    // focus widget to report.
    QCOMPARE(QApplication::focusWidget(), owner.second);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

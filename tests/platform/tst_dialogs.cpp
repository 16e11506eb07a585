/*
 * Checks the dialog boxes as real widgets: the prompt is typed into and closed by key, and the
 * message boxes are built by their factory functions and inspected without a blocking call. A
 * prompt's answer is read after it closes, as Escape brings back the default in place of what was
 * typed. Where a test closes a box, it first shows it and waits for it to be exposed, since the
 * closing is part of what is checked.
 */
#include "platform/messageboxes.h"
#include "platform/promptbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quillet;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void promptStartsWithDefaultSelected();
    void promptLimitsTypingTo255Characters();
    void promptNeverKeepsHalfACharacter_data();
    void promptNeverKeepsHalfACharacter();
    void promptAnswer_data();
    void promptAnswer();
    void informationBox();
    void confirmationBox();
    void confirmationAnswer_data();
    void confirmationAnswer();
    void errorBox();
};

void TestDialogs::promptStartsWithDefaultSelected()
{
    PromptBox box(QStringLiteral("Reference"), QStringLiteral("The file linked to the map:"),
                  QStringLiteral("index.html"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Reference"));
    QCOMPARE(box.edit()->text(), QStringLiteral("index.html"));
    QCOMPARE(box.edit()->selectedText(), QStringLiteral("index.html"));
}

void TestDialogs::promptLimitsTypingTo255Characters()
{
    PromptBox box(QStringLiteral("Title"), QStringLiteral("Page title:"), QString());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(box.edit(), QString(300, u'x'));
    QCOMPARE(box.edit()->text().size(), 255);
}

// The limit of 255 counts UTF-16 units, and the smile needs two of them, a surrogate pair. A plain
// cut at the limit could keep the first half of the pair alone, which is no valid character.
void TestDialogs::promptNeverKeepsHalfACharacter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");

    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QTest::newRow("a character that no longer fits at the end is left out")
        << QString(254, u'x') << 254 << smile << QString(254, u'x');
    // 200 + 54 = 254 leaves one unit free, half of the first smile; both smiles go and the text
    // after the cursor stays whole.
    QTest::newRow("a character cut in the middle of the text is left out")
        << QString(200, u'x') << 100 << QString(54, u'y') + smile + smile
        << QString(100, u'x') + QString(54, u'y') + QString(100, u'x');
    QTest::newRow("a character that fits is kept")
        << QString(253, u'x') << 253 << smile << QString(253, u'x') + smile;
}

void TestDialogs::promptNeverKeepsHalfACharacter()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);

    PromptBox box(QStringLiteral("Text link"), QStringLiteral("The text for this link"), before);
    box.edit()->setCursorPosition(cursor);
    box.edit()->insert(inserted); // as a paste would
    QCOMPARE(box.edit()->text(), expected);
}

// Typing replaces the selected default; only OK (or Enter) keeps the edited text.
void TestDialogs::promptAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");

    QTest::newRow("Enter keeps the typed text") << "home.html" << int(Qt::Key_Return) << "home.html";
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
    // The default starts out selected, so Delete empties the field. Without it the row that types
    // nothing would keep index.html, and its Enter would not test an empty answer.
    QTest::keyClick(box.edit(), Qt::Key_Delete);
    QTest::keyClicks(box.edit(), typed);
    QTest::keyClick(box.edit(), Qt::Key(key));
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
                                   nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->buttons().size(), 2);
    // Enter presses the default button; Escape and closing the window count as the escape button.
    // The answers tested below rest on this pair.
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Yes"));
    QCOMPARE(box->escapeButton()->text(), QStringLiteral("&No"));
}

void TestDialogs::confirmationAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Enter answers Yes") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << false;
    // Key_unknown is a marker for this table: the test closes the window instead of pressing a
    // key.
    QTest::newRow("closing the box answers No") << int(Qt::Key_unknown) << false;
}

void TestDialogs::confirmationAnswer()
{
    QFETCH(int, key);
    QFETCH(bool, yes);

    auto box = makeConfirmationBox(QStringLiteral("Overwrite?"), nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    if (key == Qt::Key_unknown)
        box->close();
    else
        QTest::keyClick(box.get(), Qt::Key(key));
    QVERIFY(!box->isVisible());
    // Read after the box has closed, when the button that ended it is known.
    QCOMPARE(answeredYes(*box), yes);
}

void TestDialogs::errorBox()
{
    // The title comes from the application's display name, which is shared state and stays changed
    // after this test; a slot added later in the class would start with the long name.
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));
    auto box = makeErrorBox(QStringLiteral("Stream write error"), nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Quillet"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The box adds the full stop itself, so the error text is passed without one.
    QCOMPARE(box->text(), QStringLiteral("Stream write error."));
    QCOMPARE(box->buttons().size(), 1);

    // 70 characters are cut to 63 in the title.
    QApplication::setApplicationDisplayName(QString(70, u'Q'));
    QCOMPARE(makeErrorBox(QStringLiteral("x"), nullptr)->windowTitle(), QString(63, u'Q'));
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

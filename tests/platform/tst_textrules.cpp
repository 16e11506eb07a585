/*
 * Checks fitOneLine, which changes a text and a cursor position in place so that the text is one
 * line of limited length. The limit counts characters while the cursor counts UTF-16 units, so the
 * two numbers part in rows with an emoji.
 */
#include "platform/textrules.h"

#include <QTest>

using namespace quillet;

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

} // namespace

class TestTextRules : public QObject {
    Q_OBJECT
private slots:
    void fittingAnAnswer_data();
    void fittingAnAnswer();
};

// The field's text and cursor after an edit, before and after fitting.
void TestTextRules::fittingAnAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<int>("fittedCursor");

    QTest::newRow("a line break before the cursor becomes one blank and moves it back")
        << "Home\r\nPage" << 10 << "Home Page" << 9;
    QTest::newRow("a cursor between CR and LF still gives one blank")
        << "Home\r\nPage" << 5 << "Home Page" << 5;
    QTest::newRow("a CR before a CR LF gives two blanks") << "a\r\r\nb" << 5 << "a  b" << 4;
    // The length 5 is given because the text holds NULs, at which a search for its end would stop.
    QTest::newRow("dropped control characters move the cursor back")
        << QString::fromUtf16(u"\0\0ab\0", 5) << 4 << "ab" << 2;
    QTest::newRow("a character that fits as the 255th is kept")
        << QString(254, u'x') + kSmile << 256 << QString(254, u'x') + kSmile << 256;
    QTest::newRow("a 256th character is left out whole")
        << QString(255, u'x') + kSmile << 257 << QString(255, u'x') << 255;
    // 100 + 54 + 2 + 100 makes 256 characters, one too many. The second emoji, just before the
    // cursor, goes, and its two units take the cursor from 158 to 156.
    QTest::newRow("an insertion is cut where it ends and the text after it stays")
        << QString(100, u'x') + QString(54, u'y') + kSmile + kSmile + QString(100, u'x') << 158
        << QString(100, u'x') + QString(54, u'y') + kSmile + QString(100, u'x') << 156;
    // 253 + 1 + 1 is 255, so y fits; counting CR and LF apart would push it out.
    QTest::newRow("a line break counts as the one blank it becomes")
        << QString(253, u'x') + "\r\ny" << 256 << QString(253, u'x') + " y" << 255;
}

void TestTextRules::fittingAnAnswer()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, fitted);
    QFETCH(int, fittedCursor);

    fitOneLine(text, cursor, kMaxAnswerLength);
    QCOMPARE(text, fitted);
    QCOMPARE(cursor, fittedCursor);
}

QTEST_APPLESS_MAIN(TestTextRules)
#include "tst_textrules.moc"

// Texts of a file repeated in a message: bounded, and never showing a control character.

#include "platform/messagetext.h"

#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

} // namespace

// Each table gives an input and the text a message should show for it. Lengths are counted in
// UTF-16 units, and kMessageTextLength is the bound for a name.
class TestMessageText : public QObject {
    Q_OBJECT
private slots:
    void hostileNames_data();
    void hostileNames();
    void hostilePaths_data();
    void hostilePaths();
    void listsOfNames_data();
    void listsOfNames();
};

void TestMessageText::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a short name stands as it is") << u"map.gif"_s << u"map.gif"_s;
    QTest::newRow("80 characters are not cut") << QString(80, u'x') << QString(80, u'x');
    // The ellipsis counts towards the limit of 80, so a cut text has 79 units of its own.
    QTest::newRow("81 characters keep 79 and an ellipsis")
        << QString(81, u'x') << QString(79, u'x') + u'…';
    QTest::newRow("16 MiB of one value") << QString(16 * 1024 * 1024, u'a')
                                         << QString(79, u'a') + u'…';
    // The length 18 is given because the text holds a NUL that would otherwise end it. The literal
    // is split after \x85 so that the f is not read as a further hex digit. Each control character
    // turns into one blank, and what follows the escape stays as plain text.
    QTest::newRow("line breaks, tabs, NUL, escape and C1 controls become blanks")
        << QString::fromUtf16(u"a\r\nb\tc\0d\x1b[31me\x85" u"f\x7f" u"g", 18)
        << u"a  b c d [31me f g"_s;
    // A cut after 79 units would fall inside the pair, so 78 stay; in the next row the pair ends
    // at 79 and fits.
    QTest::newRow("a character of two units at the cut goes whole")
        << QString(78, u'x') + kSmile + u"yy"_s << QString(78, u'x') + u'…';
    QTest::newRow("a character of two units before the cut stays")
        << QString(77, u'x') + kSmile + u"yy"_s << QString(77, u'x') + kSmile + u'…';
    QTest::newRow("an empty name") << QString() << QString();
}

void TestMessageText::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    const QString text = messageText(name);

    QCOMPARE(text, shown);
    QVERIFY(text.size() <= kMessageTextLength);
}

void TestMessageText::hostilePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a short path stands as it is") << u"/home/ann/map.gif"_s
                                                  << u"/home/ann/map.gif"_s;
    // The path is 109 units long. Its last 79, 71 of the directory and 8 of /map.gif, stay so that
    // the file name can be read.
    QTest::newRow("a long path keeps its end")
        << u"/"_s + QString(100, u'd') + u"/map.gif"_s
        << u'…' + QString(71, u'd') + u"/map.gif"_s;
    QTest::newRow("a character of two units at the cut goes whole")
        << QString(50, u'x') + kSmile + QString(78, u'y') << u'…' + QString(78, u'y');
    QTest::newRow("control characters in a name become blanks")
        << u"/tmp/a\nb.gif"_s << u"/tmp/a b.gif"_s;
}

void TestMessageText::hostilePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);

    QCOMPARE(messagePath(path), shown);
}

void TestMessageText::listsOfNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one name") << QStringList{u"circle"_s} << u"circle"_s;
    QTest::newRow("five names are all shown")
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << u"a, b, c, d, e"_s;
    QTest::newRow("six names: five and 1 more")
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}
        << u"a, b, c, d, e and 1 more"_s;
    // Each name becomes 79 blanks and an ellipsis. The expression builds five of these, splits
    // them at the ellipses and joins them again with commas; 1,000,000 - 5 = 999,995 are left
    // over.
    QTest::newRow("a million names, each long and with line breaks")
        << QStringList(1000000, QString(100, u'\n'))
        << (QString(79, u' ') + u'…').repeated(5).split(u'…').first(5).join(u"…, "_s)
               + u"… and 999995 more"_s;
    QTest::newRow("no names") << QStringList() << QString();
}

void TestMessageText::listsOfNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, shown);

    QCOMPARE(messageList(names), shown);
}

QTEST_APPLESS_MAIN(TestMessageText)
#include "tst_messagetext.moc"

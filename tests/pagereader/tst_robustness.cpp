// Broken pages: each read returns or throws Error, and neither crashes nor hangs.

#include "map/areaentry.h"
#include "page/html5page.h"
#include "page/pageassembly.h"
#include "pagereader/pagereader.h"
#include "pagereader/readcancel.h"
#include "platform/error.h"
#include "typedentry.h"

#include <QRandomGenerator>
#include <QTest>

using namespace quillet;
using quillet::test::typedEntry;
using namespace Qt::Literals::StringLiterals;

namespace {

// A page of four areas, of the kind asked for: the HTML5 one with its style, its list of
// links and the scaling script.
QByteArray programPage(PageKind kind)
{
    PageInput input;
    input.picturePath = u"map.gif"_s;
    input.mapName = u"Plan"_s;
    input.showText = true;
    input.border = true;
    const AreaToggles toggles{true, true, true};
    for (int i = 0; i < 4; ++i) {
        // The counter goes into the first coordinate, padded to three digits: i = 3 gives
        // 030,000,100,050.
        const QString n = QString::number(i * 10).rightJustified(3, u'0');
        // Quotes, a backslash, angle brackets, an ampersand and an accented letter put whatever
        // escaping the page writers do in the way of the cuts and changes below.
        const AreaAnswers answers{u"It's \\ \"x\" <b>"_s, u"a&b.html"_s, u"Main"_s,
                                  u"<i>link</i> é"_s};
        input.entries << typedEntry(n + u",000,100,050"_s, answers, toggles);
    }
    const PageAnswers answers{u"Plan <b>&amp; \"Café\""_s, true};
    Html5Options scaled;
    scaled.scaleWithPicture = true;
    const QStringList lines = kind == PageKind::Html5 ? assembleHtml5Page(input, answers, scaled)
                                                      : assemblePage(input, answers);
    // The tests cut and change bytes, not characters, so a change can leave invalid UTF-8;
    // fromUtf8 in areasRead replaces such bytes instead of failing.
    return lines.join(u"\r\n"_s).toUtf8();
}

// The column must stay named "kind" and typed PageKind, since both slots that use these rows fetch
// it that way.
void addPageKinds()
{
    QTest::addColumn<PageKind>("kind");
    QTest::newRow("the classic page") << PageKind::Classic;
    QTest::newRow("the HTML5 page") << PageKind::Html5;
}

// The areas read from html, or -1 when the read throws Error.
int areasRead(const QByteArray &html)
{
    // Only Error counts as an answer. An exception of another type leaves the function and fails
    // the test.
    try {
        return int(readPage(QString::fromUtf8(html), u"broken.html"_s).areas.size());
    } catch (const Error &) {
        return -1;
    }
}

} // namespace

class Robustness : public QObject {
    Q_OBJECT

private slots:
    void truncatedPages_data() { addPageKinds(); }
    void truncatedPages();
    void mutatedPages_data() { addPageKinds(); }
    void mutatedPages();
    void deepNesting_data();
    void deepNesting();
    void aCancelledReadStops_data();
    void aCancelledReadStops();
};

void Robustness::truncatedPages()
{
    QFETCH(PageKind, kind);
    const QByteArray page = programPage(kind);
    // The search runs on a lower-cased copy, so it finds the tag in either case. toLower changes
    // ASCII letters only and keeps the length, so the offset holds for page too.
    const qsizetype mapEnd = page.toLower().indexOf("</map>");
    QVERIFY(mapEnd > 0);
    // Both ends count: length 0 reads an empty page, page.size() the whole one. At mapEnd the text
    // stops just before the closing tag, so the map is never closed, yet all four areas are
    // expected.
    for (qsizetype length = 0; length <= page.size(); ++length) {
        const int areas = areasRead(page.left(length));
        // Once the last AREA tag is whole, every truncation still finds all four.
        if (length >= mapEnd)
            QCOMPARE(areas, 4);
        else
            QVERIFY(areas >= -1 && areas <= 4);
    }
}

// No count of areas is expected here, as a change may break any tag. A round passes when the read
// comes back, with a count or with Error.
void Robustness::mutatedPages()
{
    QFETCH(PageKind, kind);
    const QByteArray page = programPage(kind);
    // The NUL is added as a char because a plain C string would end at it. 0xFF never occurs in
    // UTF-8, and 0xC3 opens a two-byte character that mostly stays unfinished.
    const QByteArray hostile = QByteArray("<>\"'&=/[]#;\\ \r\n-!", 18) + '\0' + "\xff\xc3";
    // The fixed seed gives the same mutants on every run, so the round number in a failure message
    // is enough to find the page again.
    QRandomGenerator random(20261222);
    for (int round = 0; round < 2000; ++round) {
        QByteArray mutant = page;
        const int changes = 1 + random.bounded(8);
        for (int c = 0; c < changes; ++c) {
            // The position is drawn from the present size, which earlier changes may have moved.
            // Eight changes remove at most 8 * 16 = 128 bytes, so the page does not run empty.
            const qsizetype at = random.bounded(mutant.size());
            switch (random.bounded(3)) {
            case 0: mutant[at] = hostile[random.bounded(hostile.size())]; break;
            // A removal that reaches past the end stops there, and so does the mid() below: from
            // the last hostile byte it inserts one byte, not four.
            case 1: mutant.remove(at, 1 + random.bounded(16)); break;
            default: mutant.insert(at, hostile.mid(random.bounded(hostile.size()), 4)); break;
            }
        }
        const int areas = areasRead(mutant);
        QVERIFY2(areas >= -1, qPrintable(u"round %1"_s.arg(round)));
    }
}

void Robustness::deepNesting_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");

    // This row and the tables close what they open; the rows with an empty close leave every
    // element open at the end of the text.
    QTest::newRow("100,000 spans around the map") << QByteArray("<span>") << QByteArray("</span>");
    QTest::newRow("100,000 tables")
        << QByteArray("<table><tr><td>") << QByteArray("</td></tr></table>");
    QTest::newRow("100,000 self-closed divs, which a browser opens")
        << QByteArray("<div/>") << QByteArray();
    QTest::newRow("100,000 body tags whose attributes the parser merges")
        << QByteArray("<body a=1 b=2>") << QByteArray();
    // A P start tag closes the P still open, while the B elements around and inside it are not
    // closed by any tag.
    QTest::newRow("100,000 misnested formatting tags") << QByteArray("<b><p>") << QByteArray();
    QTest::newRow("100,000 anchors inside anchors") << QByteArray("<a>") << QByteArray();
}

void Robustness::deepNesting()
{
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    // A reader that recursed once a level would need 100,000 nested calls here. The tables row
    // makes 33 bytes a level, 3.3 million in all.
    constexpr int kDepth = 100000;
    const QByteArray html = open.repeated(kDepth) + "<map name=deep><area coords=1,2,3,4></map>"
                            + close.repeated(kDepth);

    // Called directly and not through areasRead, so that an Error fails the test: the one area
    // must be found however deep it lies.
    QCOMPARE(readPage(QString::fromUtf8(html), u"deep.html"_s).areas.size(), 1);
}

void Robustness::aCancelledReadStops_data()
{
    QTest::addColumn<QByteArray>("html");

    const QByteArray area = "<area coords=1,2,3,4 href=a.html>";
    QTest::newRow("in the parser") << "<map name=m>" + area.repeated(2000) + "</map>";
    QTest::newRow("in the deep page's scan")
        << QByteArray("<div>").repeated(100000) + "<map name=m>" + area + "</map>";
}

// A read whose cancel is requested stops with ReadCancelled, wherever it stands.
void Robustness::aCancelledReadStops()
{
    QFETCH(QByteArray, html);
    ReadCancel cancel;
    // Requested before the read starts, so the result does not depend on timing or on a second
    // thread.
    cancel.request();
    // readPage is not handed the cancel; this object links the two. It needs a name to live
    // through the call, as a temporary would be gone at the semicolon.
    const WatchedRead watch(cancel);

    QVERIFY_THROWS_EXCEPTION(ReadCancelled, readPage(QString::fromUtf8(html), u"long.html"_s));
}

QTEST_GUILESS_MAIN(Robustness)
#include "tst_robustness.moc"

// Pages the program writes, read back: every answer comes back as it was typed, however
// hostile to HTML or to the status-bar script.

#include "map/areaentry.h"
#include "page/pageassembly.h"
#include "pagereader/pagereader.h"
#include "platform/error.h"
#include "platform/htmlescape.h"
#include "readpageprint.h"

#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

const AreaToggles kAllToggles{true, true, true};

// A plain area after the hostile one shows where one text link ends and the next begins.
const AreaAnswers kPlainAnswers{u"Plain"_s, u"plain.html"_s, u"Side"_s, u"plain"_s};

QString pageText(const QString &title, const QList<AreaAnswers> &answers,
                 const AreaToggles &toggles, bool centred)
{
    PageInput input;
    input.picturePath = u"pictures/plan.gif"_s;
    input.retainPath = true;
    input.mapName = u"#Plan \"A\""_s;
    input.colors = {0x00008000, 0x00FFFF00, 0x00C0C0C0, 0x0000FFFF, 0x00800000};
    input.border = true;
    input.showText = toggles.showText;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QString n = QString::number(i * 100).rightJustified(3, u'0');
        input.entries << makeAreaEntry(n + u",010,"_s + n + u",050"_s, answers[i], toggles);
    }
    return assemblePage(input, {title, centred}).join(u"\r\n"_s) + u"\r\n"_s;
}

std::optional<QString> unlessNone(const std::optional<QString> &answer)
{
    return answer == kNoneMarker ? std::nullopt : answer;
}

ReadArea expectedArea(int i, const AreaAnswers &answers, const AreaToggles &toggles)
{
    const QString n = QString::number(i * 100).rightJustified(3, u'0');
    ReadArea area;
    area.coordinates = n + u",010,"_s + n + u",050"_s;
    area.rect = {i * 100, 10, i * 100, 50};
    area.href = answers.reference;
    area.target = unlessNone(answers.frameName);
    area.statusText = unlessNone(answers.description);
    area.statusFromScript = area.statusText.has_value();
    if (toggles.showText) {
        area.linkText = blankLineBreaks(*answers.linkText);
        if (toggles.frames)
            area.linkTarget = answers.frameName;
    }
    return area;
}

} // namespace

class ProgramPages : public QObject {
    Q_OBJECT

private slots:
    void hostileAnswersComeBackExactly_data();
    void hostileAnswersComeBackExactly();
    void togglesDecideWhatThePageHolds_data();
    void togglesDecideWhatThePageHolds();
    void goldenPageReadsAsWritten();
};

void ProgramPages::hostileAnswersComeBackExactly_data()
{
    QTest::addColumn<QString>("answer");

    QTest::newRow("double quotes and apostrophes") << u"Café \"Ann\" and 'Bob' ''"_s;
    QTest::newRow("backslashes, also before quotes and letters")
        << u"C:\\new\\table \\' \\\" \\\\ end\\"_s;
    QTest::newRow("ampersands and what look like entities")
        << u"Tom & Jerry &amp; &#39; &lt;&#x27"_s;
    QTest::newRow("markup") << u"<b>bold</b> <i>open <br> a < b > c"_s;
    QTest::newRow("block markup") << u"<div>block</div> <p>para <table><tr><td>cell"_s;
    QTest::newRow("text outside Latin-1") << u"Ünïcødé – 日本語 😀 \u00a0nbsp"_s;
    QTest::newRow("255 characters of all of them")
        << (u"\"'\\&<b>é😀&#39;"_s.repeated(20) + u"x"_s.repeated(255)).left(255);
    QTest::newRow("script line terminators") << u"one\rtwo\nthree\r\nfour\u2028five\u2029six"_s;
    QTest::newRow("script-like text") << u"');alert('x');writeit('"_s;
}

void ProgramPages::hostileAnswersComeBackExactly()
{
    QFETCH(QString, answer);
    const AreaAnswers hostile{answer, u"doc "_s + answer + u".html"_s, u"frame "_s + answer,
                              answer};
    const QString html = pageText(answer, {hostile, kPlainAnswers}, kAllToggles, true);

    const ReadPage page = readPage(html, u"plan.html"_s);

    QCOMPARE(page.title, blankLineBreaks(answer));
    QCOMPARE(page.mapName, u"Plan \"A\""_s);
    QCOMPARE(page.areas.value(1), expectedArea(1, kPlainAnswers, kAllToggles));
    QEXPECT_FAIL("block markup",
                 "A block element in a link text ends its anchor early, for the "
                 "parser as for a browser, so the text is cut at the block.",
                 Abort);
    QCOMPARE(page.areas, (QList<ReadArea>{expectedArea(0, hostile, kAllToggles),
                                          expectedArea(1, kPlainAnswers, kAllToggles)}));
    QCOMPARE(page.leftOut, LeftOut());
}

void ProgramPages::togglesDecideWhatThePageHolds_data()
{
    QTest::addColumn<AreaToggles>("toggles");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("frameName");

    QTest::newRow("all toggles down, centred") << kAllToggles << true << u"Hint"_s << u"Main"_s;
    QTest::newRow("no text links, not centred")
        << AreaToggles{true, true, false} << false << u"Hint"_s << u"Main"_s;
    QTest::newRow("no frames: neither area nor link has a target")
        << AreaToggles{true, false, true} << true << u"Hint"_s << u"#"_s;
    QTest::newRow("no hints: no status text")
        << AreaToggles{false, false, true} << false << u"#"_s << u"#"_s;
    QTest::newRow("a frame answered with the none marker: the link still names it")
        << kAllToggles << true << u"Hint"_s << u"#"_s;
    QTest::newRow("a hint answered with the none marker")
        << kAllToggles << false << u"#"_s << u"Main"_s;
}

void ProgramPages::togglesDecideWhatThePageHolds()
{
    QFETCH(AreaToggles, toggles);
    QFETCH(bool, centred);
    QFETCH(QString, description);
    QFETCH(QString, frameName);
    const AreaAnswers answers{description, u"room.html"_s, frameName, u"Room"_s};
    const QList<AreaAnswers> all{answers, answers, answers};

    const ReadPage page = readPage(pageText(u"Rooms"_s, all, toggles, centred), u"rooms.html"_s);

    QCOMPARE(page.centred, centred);
    QCOMPARE(page.hasTextLinkRow, toggles.showText);
    QCOMPARE(page.areas,
             (QList<ReadArea>{expectedArea(0, answers, toggles), expectedArea(1, answers, toggles),
                              expectedArea(2, answers, toggles)}));
}

void ProgramPages::goldenPageReadsAsWritten()
{
    const ReadPage page = readPageFile(QStringLiteral(GOLDEN_PAGE));

    ReadPage expected;
    expected.title = u"Plan – Café"_s;
    expected.centred = true;
    expected.imageSource = u"map.gif"_s;
    expected.border = 1;
    expected.mapName = u"Plan"_s;
    expected.hasTextLinkRow = true;
    expected.background = 0x00800000;  // navy
    expected.text = 0x00008000;        // green
    expected.activeLink = 0x0000FFFF;  // yellow
    expected.visitedLink = 0x00C0C0C0; // silver
    expected.link = 0x00FFFF00;        // aqua
    ReadArea first;
    first.coordinates = u"010,010,100,050"_s;
    first.rect = {10, 10, 100, 50};
    first.href = u"index.html"_s;
    first.statusText = u"010,010,100,050"_s;
    first.statusFromScript = true;
    first.linkText = u"010,010,100,050"_s;
    ReadArea second;
    second.coordinates = u"120,010,200,050"_s;
    second.rect = {120, 10, 200, 50};
    second.href = u"caf\"e.html"_s;
    second.target = u"Main"_s;
    second.statusText = u"Café 'Ann'"_s;
    second.statusFromScript = true;
    second.linkText = u"Café \"Ann\""_s;
    second.linkTarget = u"Main"_s;
    expected.areas = {first, second};
    QCOMPARE(page.areas, expected.areas);
    QCOMPARE(page, expected);
}

QTEST_GUILESS_MAIN(ProgramPages)
#include "tst_programpages.moc"

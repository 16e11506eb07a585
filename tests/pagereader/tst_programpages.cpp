// Pages the program writes, read back: every answer comes back as it was typed, however
// hostile to HTML or to the status-bar script, from the classic page and the HTML5 page.

#include "map/areaentry.h"
#include "page/html5page.h"
#include "page/pageassembly.h"
#include "page/scalemapscript.h"
#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "platform/error.h"
#include "platform/htmlescape.h"
#include "readpageprint.h"
#include "typedentry.h"

#include <QTest>

using namespace quillet;
using quillet::test::typedEntry;
using namespace Qt::Literals::StringLiterals;

namespace {

// The order is hints, frames, text links, as the rows of togglesDecideWhatThePageHolds_data show;
// all three are bool, so a swapped pair would compile unnoticed.
const AreaToggles kAllToggles{true, true, true};

// A plain area after the hostile one shows where one text link ends and the next begins.
const AreaAnswers kPlainAnswers{u"Plain"_s, u"plain.html"_s, u"Side"_s, u"plain"_s};

// Builds a classic page with one area for each set of answers. The picture, map name, colors and
// border are fixed, so the rows of a test differ only in title, answers, toggles and centring.
QString pageText(const QString &title, const QList<AreaAnswers> &answers,
                 const AreaToggles &toggles, bool centred)
{
    PageInput input;
    input.picturePath = u"pictures/plan.gif"_s;
    input.retainPath = true;
    // The leading # is not part of the name as it is read back: the tests expect Plan "A". The
    // quotes have to survive as part of an attribute value.
    input.mapName = u"#Plan \"A\""_s;
    input.colors = {0x00008000, 0x00FFFF00, 0x00C0C0C0, 0x0000FFFF, 0x00800000};
    input.border = true;
    input.showText = toggles.showText;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // Area i starts at i * 100, padded to three digits, so i = 1 gives 100,010,100,050. Left
        // and right are the same number here. expectedArea builds the same string, so the two must
        // change together.
        const QString n = QString::number(i * 100).rightJustified(3, u'0');
        input.entries << typedEntry(n + u",010,"_s + n + u",050"_s, answers[i], toggles);
    }
    return assemblePage(input, {title, centred}).join(u"\r\n"_s) + u"\r\n"_s;
}

// The HTML5 page of the entries, its text links shown when showText.
QString html5PageText(const QString &title, const QList<AreaEntry> &entries, bool showText,
                      const Html5Options &options = {})
{
    // Unlike pageText, this takes finished entries, so a test can pass an entry with missing
    // coordinates or one that came from a loaded page. The page is never centred, and the colors
    // stay at their defaults.
    PageInput input;
    input.picturePath = u"pictures/plan.png"_s;
    input.mapName = u"Plan"_s;
    input.entries = entries;
    input.showText = showText;
    return assembleHtml5Page(input, {title, false}, options).join(u"\r\n"_s) + u"\r\n"_s;
}

void addPageKinds()
{
    QTest::addColumn<PageKind>("kind");
    QTest::newRow("the classic page") << PageKind::Classic;
    QTest::newRow("the HTML5 page") << PageKind::Html5;
}

// Answers typed against the markup and the status-bar script.
void addHostileAnswers()
{
    // Shared by the classic and the HTML5 test, so a row added here has to hold for both. Each
    // test puts the answer into the title, description, reference, frame name and link text at
    // once.
    QTest::addColumn<QString>("answer");

    QTest::newRow("double quotes and apostrophes") << u"Café \"Ann\" and 'Bob' ''"_s;
    QTest::newRow("backslashes, also before quotes and letters")
        << u"C:\\new\\table \\' \\\" \\\\ end\\"_s;
    // The text &#39; has to come back as these five characters and not as an apostrophe. The last
    // reference lacks its semicolon, yet HTML decodes numeric references without one, so its
    // ampersand needs escaping too.
    QTest::newRow("ampersands and what look like entities")
        << u"Tom & Jerry &amp; &#39; &lt;&#x27"_s;
    QTest::newRow("markup") << u"<b>bold</b> <i>open <br> a < b > c"_s;
    QTest::newRow("block markup") << u"<div>block</div> <p>para <table><tr><td>cell"_s;
    QTest::newRow("text outside Latin-1") << u"Ünïcødé – 日本語 😀 \u00a0nbsp"_s;
    // The repeated part is 15 UTF-16 units long, as the emoji takes two. Twenty repeats give 300
    // units, and cutting at 255 leaves exactly 17 whole repeats, so no surrogate pair or entity is
    // split. The x padding would show only if the repeated part became shorter.
    QTest::newRow("255 characters of all of them")
        << (u"\"'\\&<b>é😀&#39;"_s.repeated(20) + u"x"_s.repeated(255)).left(255);
    // JavaScript counts U+2028 and U+2029 as line terminators beside CR and LF, so a status text
    // has to carry all of them through a quoted script string.
    QTest::newRow("script line terminators") << u"one\rtwo\nthree\r\nfour\u2028five\u2029six"_s;
    // Left unescaped, this would close the string and the writeit call of the status-bar script
    // and start statements of its own.
    QTest::newRow("script-like text") << u"');alert('x');writeit('"_s;
}

// Turns the none marker into an empty optional, which is how the reader reports an attribute that
// is absent. An answer that is already empty passes through unchanged.
std::optional<QString> unlessNone(const std::optional<QString> &answer)
{
    return answer == kNoneMarker ? std::nullopt : answer;
}

// Says what the reader should find for area i of pageText. It looks at the toggles only for the
// text link, so a row that switches hints or frames off must also give # as the description or
// frame name. The reference must be set, and the link text too when links are shown, since both
// are dereferenced.
ReadArea expectedArea(int i, const AreaAnswers &answers, const AreaToggles &toggles)
{
    const QString n = QString::number(i * 100).rightJustified(3, u'0');
    ReadArea area;
    area.coordinates = n + u",010,"_s + n + u",050"_s;
    area.numbers = {i * 100.0, 10, i * 100.0, 50};
    area.href = encodeControls(*answers.reference); // a URL holds no line break
    area.target = unlessNone(answers.frameName);
    area.statusText = unlessNone(answers.description);
    // The classic page carries the status text in a script, so the flag is expected exactly when
    // there is a text.
    area.statusFromScript = area.statusText.has_value();
    if (toggles.showText) {
        area.linkText = blankLineBreaks(*answers.linkText);
        // The link keeps the frame name as typed, even the marker #, while the area's own target
        // above drops it. With frames off the link has no target at all.
        if (toggles.frames)
            area.linkTarget = answers.frameName;
    }
    return area;
}

// An area as the HTML5 page writes it: named by its description, its reference as a URL.
ReadArea expectedHtml5Area(int i, const AreaAnswers &answers)
{
    // Matches entryAt, not pageText: area 1 is typed as 100,010,150,050 and the page holds
    // 100,10,150,50, without the padding. The numbers are the same either way.
    ReadArea area;
    area.coordinates = u"%1,10,%2,50"_s.arg(i * 100).arg(i * 100 + 50);
    area.numbers = {i * 100.0, 10, i * 100.0 + 50, 50};
    area.href = encodeUrl(*answers.reference);
    // The none marker is not filtered out here, so this helper suits only answers with a real
    // description and frame name.
    area.target = answers.frameName;
    area.statusText = answers.description;
    area.linkText = blankLineBreaks(*answers.linkText);
    area.linkTarget = answers.frameName;
    return area;
}

// Gives area i a width of 50, so i = 0 becomes 000,010,050,050 and i = 1 becomes 100,010,150,050.
// expectedHtml5Area relies on these numbers.
AreaEntry entryAt(int i, const AreaAnswers &answers, const AreaToggles &toggles = kAllToggles)
{
    const auto digits = [](int v) { return QString::number(v).rightJustified(3, u'0'); };
    return typedEntry(digits(i * 100) + u",010,"_s + digits(i * 100 + 50) + u",050"_s, answers,
                      toggles);
}

} // namespace

// The tests go two ways. Some write a page, read it and compare the ReadPage with one built by
// hand or by the expected helpers. Others go on through pageMap to entries, write the page again
// and require the same text, which also catches answers that were read in a form the writer would
// change. The golden tests read stored files instead, so they notice when writer and reader drift
// together.
class ProgramPages : public QObject {
    Q_OBJECT

private slots:
    void hostileAnswersComeBackExactly_data();
    void hostileAnswersComeBackExactly();
    void togglesDecideWhatThePageHolds_data();
    void togglesDecideWhatThePageHolds();
    void goldenPageReadsAsWritten();
    void html5AnswersComeBackAsShown_data();
    void html5AnswersComeBackAsShown();
    void html5GoldenPagesReadAsWritten_data();
    void html5GoldenPagesReadAsWritten();
    void html5LinksPassOverEntriesWithoutArea();
    void kindAndScalingFollowThePage_data();
    void kindAndScalingFollowThePage();
    void html5NamesGiveTheAnswersBack_data();
    void html5NamesGiveTheAnswersBack();
    void areasThatLinkNowhereStaySo_data() { addPageKinds(); }
    void areasThatLinkNowhereStaySo();
    void pagesComeBackToTheSameBytes_data();
    void pagesComeBackToTheSameBytes();
};

void ProgramPages::hostileAnswersComeBackExactly_data()
{
    addHostileAnswers();
}

void ProgramPages::hostileAnswersComeBackExactly()
{
    QFETCH(QString, answer);
    const AreaAnswers hostile{answer, u"doc "_s + answer + u".html"_s, u"frame "_s + answer,
                              answer};
    const QString html = pageText(answer, {hostile, kPlainAnswers}, kAllToggles, true);

    const ReadPage page = readPage(html, u"plan.html"_s);

    // A title is one line of text, so its line breaks are expected back as blanks, as
    // blankLineBreaks makes them.
    QCOMPARE(page.title, blankLineBreaks(answer));
    QCOMPARE(page.mapName, u"Plan \"A\""_s);
    // Checked before the expected failure below, so even the block markup row proves that a broken
    // link text does not spill into the next area. value(1) gives a default area when there is
    // none, which fails the comparison instead of reading past the end.
    QCOMPARE(page.areas.value(1), expectedArea(1, kPlainAnswers, kAllToggles));
    // The first argument must equal the row name in addHostileAnswers to the letter, or the
    // failure counts as a real one. It applies to the next comparison, and Abort then ends the
    // test for that row, so the check of left-out areas does not run there.
    QEXPECT_FAIL("block markup",
                 "A block element in a link text ends its anchor early, for the "
                 "parser as for a browser, so the text is cut at the block.",
                 Abort);
    QCOMPARE(page.areas, (QList<ReadArea>{expectedArea(0, hostile, kAllToggles),
                                          expectedArea(1, kPlainAnswers, kAllToggles)}));
    QCOMPARE(leftOutOf(page), LeftOut());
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
    // The frame name is # because expectedArea would otherwise expect a target on the area,
    // whatever the frames toggle says.
    QTest::newRow("no frames: neither area nor link has a target")
        << AreaToggles{true, false, true} << true << u"Hint"_s << u"#"_s;
    QTest::newRow("no hints: no status text")
        << AreaToggles{false, false, true} << false << u"#"_s << u"#"_s;
    // Here frames are on, so the two places differ: the area has no target, but its text link has
    // the target #.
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
    // Three areas with equal answers lie at 0, 100 and 200. They differ only in their coordinates,
    // so a mix-up between areas still shows.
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
    const ReadPage page = readPageFile(QStringLiteral(PAGE_DATA "/golden.html"));

    ReadPage expected;
    expected.title = u"Plan – Café"_s;
    expected.centred = true;
    expected.imageSource = u"map.gif"_s;
    expected.border = 1;
    expected.mapName = u"Plan"_s;
    expected.hasTextLinkRow = true;
    // Colors hold red in the lowest byte and blue in the third: 0x00800000 is half blue, so navy,
    // and 0x0000FFFF is red plus green, so yellow.
    expected.background = 0x00800000;  // navy
    expected.text = 0x00008000;        // green
    expected.activeLink = 0x0000FFFF;  // yellow
    expected.visitedLink = 0x00C0C0C0; // silver
    expected.link = 0x00FFFF00;        // aqua
    ReadArea first;
    first.coordinates = u"010,010,100,050"_s;
    first.numbers = {10, 10, 100, 50};
    first.href = u"index.html"_s;
    // This area has its coordinates as status text and as link text, in the padded form, and no
    // target on either the area or the link.
    first.statusText = u"010,010,100,050"_s;
    first.statusFromScript = true;
    first.linkText = u"010,010,100,050"_s;
    ReadArea second;
    second.coordinates = u"120,010,200,050"_s;
    second.numbers = {120, 10, 200, 50};
    second.href = u"caf\"e.html"_s;
    second.target = u"Main"_s;
    second.statusText = u"Café 'Ann'"_s;
    second.statusFromScript = true;
    second.linkText = u"Café \"Ann\""_s;
    second.linkTarget = u"Main"_s;
    expected.areas = {first, second};
    // The areas are part of the whole-page comparison below. Comparing them first makes a failure
    // name the area that differs.
    QCOMPARE(page.areas, expected.areas);
    QCOMPARE(page, expected);
}

void ProgramPages::html5AnswersComeBackAsShown_data()
{
    addHostileAnswers();
}

void ProgramPages::html5AnswersComeBackAsShown()
{
    QFETCH(QString, answer);
    const AreaAnswers hostile{answer, u"doc "_s + answer + u".html"_s, u"frame "_s + answer,
                              answer};
    const QString html =
        html5PageText(answer, {entryAt(0, hostile), entryAt(1, kPlainAnswers)}, true);

    const ReadPage page = readPage(html, u"plan.html"_s);

    QCOMPARE(page.kind, PageKind::Html5);
    QCOMPARE(page.title, blankLineBreaks(answer));
    // No row is expected to fail here, unlike in the classic test: a link text with block markup
    // has to come back whole from the HTML5 page.
    QCOMPARE(page.areas, (QList<ReadArea>{expectedHtml5Area(0, hostile),
                                          expectedHtml5Area(1, kPlainAnswers)}));
}

void ProgramPages::html5GoldenPagesReadAsWritten_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<ReadPage>("expected");

    ReadPage hostile;
    hostile.kind = PageKind::Html5;
    hostile.title = u"<script>alert(\"Ann's & Bob's\")</script> &#39; Café 🗺"_s;
    hostile.centred = true;
    hostile.imageSource = u"plan.png"_s;
    hostile.imageAlt = u"\"Plan\" & <Süd>"_s;
    hostile.border = 1;
    hostile.mapName = u"\"Plan\"-&-<Süd>"_s; // blanks made "-" for a valid name
    hostile.hasTextLinkRow = true;
    hostile.background = 0x00800000; // navy
    hostile.text = 0x00008000;       // green
    hostile.link = 0x00FFFF00;       // aqua
    hostile.visitedLink = 0x00C0C0C0; // silver
    hostile.activeLink = 0x0000FFFF;  // yellow
    ReadArea corner;
    corner.coordinates = u"10,10,100,50"_s;
    corner.numbers = {10, 10, 100, 50};
    corner.href = u"ann's%20page.html?a=1&b=2#top"_s;
    corner.statusText = u"Ann's \"corner\" & <b>more</b>"_s;
    corner.linkText = corner.statusText;
    ReadArea script;
    script.coordinates = u"120,10,200,50"_s;
    script.numbers = {120, 10, 200, 50};
    // Letters outside ASCII are written as their UTF-8 bytes: ü becomes %C3%BC, ß becomes %C3%9F
    // and the emoji becomes four escapes, while the slash stays a separator.
    script.href = u"Gr%C3%BC%C3%9Fe/K%C3%B6ln%20%F0%9F%98%80.html"_s;
    script.target = u"Main"_s;
    // The name holds a closing script tag. It has to come back as plain text, on a page that may
    // carry scripts of its own.
    script.statusText = u"</script><script>alert(1)</script>"_s;
    script.linkText = u"Typed &#39; <i>as is</i>"_s;
    script.linkTarget = u"Main"_s;
    hostile.areas = {corner, script}; // the third entry has a link and no rectangle
    QTest::newRow("without the scaling script") << u"html5-hostile.html"_s << hostile;

    ReadPage scaled;
    scaled.kind = PageKind::Html5;
    scaled.scaleWithPicture = true;
    scaled.title = u"Scaled"_s;
    scaled.imageSource = u"plan.png"_s;
    scaled.imageAlt = u"Plan"_s;
    scaled.border = 0;
    scaled.mapName = u"Plan"_s;
    scaled.background = 0x00FFFFFF;
    scaled.text = 0x00000000;
    scaled.link = 0x00FF0000;
    scaled.visitedLink = 0x00800080;
    scaled.activeLink = 0x000000FF;
    ReadArea sure;
    sure.coordinates = u"10,10,100,50"_s;
    sure.numbers = {10, 10, 100, 50};
    // The percent sign is not followed by two hex digits, so it becomes %25, and the blank becomes
    // %20. The status text below keeps the reference in its typed form.
    sure.href = u"100%25%20sure.html"_s;
    sure.statusText = u"100% sure.html"_s;
    ReadArea blank;
    blank.coordinates = u"120,10,200,50"_s;
    blank.numbers = {120, 10, 200, 50};
    // A valid escape such as %41 is left alone, while the percent sign of %zz becomes %25. The
    // backslash and the angle brackets are escaped as well, so the typed form can't be told from
    // the URL alone and is kept in the status text.
    blank.href = u"%41%25zz%5C%20%3Cx%3E.html"_s;
    blank.target = u"_blank"_s;
    blank.statusText = u"%41%zz\\ <x>.html"_s;
    scaled.areas = {sure, blank};
    QTest::newRow("with the scaling script") << u"html5-scaled.html"_s << scaled;
    // Both files share one expected page, so the reader has to recognise either script as the
    // scaling one.
    QTest::newRow("with the scaling script an earlier version wrote")
        << u"html5-scaled-earlier.html"_s << scaled;
}

void ProgramPages::html5GoldenPagesReadAsWritten()
{
    QFETCH(QString, golden);
    QFETCH(ReadPage, expected);

    const ReadPage page = readPageFile(QStringLiteral(PAGE_DATA "/") + golden);

    QCOMPARE(page.areas, expected.areas);
    QCOMPARE(page, expected);
}

void ProgramPages::html5LinksPassOverEntriesWithoutArea()
{
    // The second entry has a blank top coordinate and so gives no area. Were links paired with
    // areas by position alone, the second area on the page would receive Link B instead of Link C.
    const QList<AreaEntry> entries = {
        typedEntry(u"010,010,100,050"_s, {u"A"_s, u"a.html"_s, u"#"_s, u"Link A"_s},
                      kAllToggles),
        typedEntry(u"020,   ,100,050"_s, {u"B"_s, u"b.html"_s, u"#"_s, u"Link B"_s},
                      kAllToggles),
        typedEntry(u"120,010,200,050"_s, {u"C"_s, u"c.html"_s, u"Main"_s, u"Link C"_s},
                      kAllToggles),
    };

    const ReadPage page = readPage(html5PageText(u"Links"_s, entries, true), u"links.html"_s);

    QCOMPARE(page.areas.size(), 2);
    QCOMPARE(page.areas[0].linkText, u"Link A"_s);
    QCOMPARE(page.areas[1].linkText, u"Link C"_s);
    QCOMPARE(page.areas[1].linkTarget, u"Main"_s);
}

void ProgramPages::kindAndScalingFollowThePage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<bool>("scaleWithPicture");

    const QList<AreaEntry> entries = {entryAt(1, kPlainAnswers)};
    Html5Options scaling;
    scaling.scaleWithPicture = true;
    const QString scaled = html5PageText(u"Plan"_s, entries, false, scaling);
    QTest::newRow("the classic page")
        << pageText(u"Plan"_s, {kPlainAnswers}, kAllToggles, false) << PageKind::Classic << false;
    QTest::newRow("the HTML5 page") << html5PageText(u"Plan"_s, entries, true)
                                    << PageKind::Html5 << false;
    QTest::newRow("the HTML5 page scaled with the picture") << scaled << PageKind::Html5 << true;
    // One replaced word is enough to make the script foreign, while the page stays HTML5. The copy
    // is needed because replace changes its string in place and scaled is const.
    QTest::newRow("a script that is not the program's own scales nothing")
        << QString(scaled).replace(u"requestAnimationFrame"_s, u"setTimeout"_s)
        << PageKind::Html5 << false;
    // A doctype alone does not make a page HTML5; this one names HTML 4.01 and has to count as
    // classic.
    QTest::newRow("an HTML 4 page is classic")
        << u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"
           "<map name=m><area coords=1,2,3,4></map>"_s
        << PageKind::Classic << false;
}

void ProgramPages::kindAndScalingFollowThePage()
{
    QFETCH(QString, html);
    QFETCH(PageKind, kind);
    QFETCH(bool, scaleWithPicture);

    const ReadPage page = readPage(html, u"plan.html"_s);

    QCOMPARE(page.kind, kind);
    QCOMPARE(page.scaleWithPicture, scaleWithPicture);
}

void ProgramPages::html5NamesGiveTheAnswersBack_data()
{
    QTest::addColumn<AreaToggles>("toggles");
    QTest::addColumn<AreaAnswers>("typed");
    QTest::addColumn<AreaAnswers>("loaded");

    QTest::newRow("a description: the reference comes back as its URL")
        << kAllToggles << AreaAnswers{u"Hall"_s, u"a b.html"_s, u"Main"_s, u"To the hall"_s}
        << AreaAnswers{u"Hall"_s, u"a%20b.html"_s, u"Main"_s, u"To the hall"_s};
    // Without a description the area is named by the reference as typed, so a b.html can be
    // recovered. In the row above the name is the description, and only the URL a%20b.html is left
    // to load.
    QTest::newRow("no description: the name is the reference as typed")
        << AreaToggles{false, false, true}
        << AreaAnswers{std::nullopt, u"a b.html"_s, std::nullopt, u""_s}
        << AreaAnswers{std::nullopt, u"a b.html"_s, std::nullopt, u"a b.html"_s};
    // The marker counts as no answer in the link text too, so the link shows the reference, and
    // that text is what comes back.
    QTest::newRow("the none marker for a description and a frame")
        << kAllToggles << AreaAnswers{u"#"_s, u"100% sure.html"_s, u"#"_s, u"#"_s}
        << AreaAnswers{std::nullopt, u"100% sure.html"_s, std::nullopt, u"100% sure.html"_s};
    // With neither description nor reference the coordinates serve as the name. They are those of
    // entryAt(0), padded again to three digits.
    QTest::newRow("no reference either: the name is the coordinates")
        << AreaToggles{false, false, true} << AreaAnswers{std::nullopt, u""_s, std::nullopt, u""_s}
        << AreaAnswers{std::nullopt, u""_s, std::nullopt, u"000,010,050,050"_s};
}

// The answers come back as far as the page holds them, and the page written again from
// them is the same page.
void ProgramPages::html5NamesGiveTheAnswersBack()
{
    QFETCH(AreaToggles, toggles);
    QFETCH(AreaAnswers, typed);
    QFETCH(AreaAnswers, loaded);
    const QString html = html5PageText(u"Names"_s, {entryAt(0, typed, toggles)}, true);

    const PageMap map = pageMap(readPage(html, u"names.html"_s), PageColors(), u"/pages"_s);

    QCOMPARE(map.kind, PageKind::Html5);
    QCOMPARE(map.entries.size(), 1);
    QCOMPARE(map.entries[0].answers, loaded);
    // The hint toggle is not stored on the page; it is expected on exactly when a description came
    // back.
    QCOMPARE(map.toggles.hint1, loaded.description.has_value());
    // Equal text proves that the loaded answers, though they differ from the typed ones, lead the
    // writer to the same names and URLs.
    QCOMPARE(html5PageText(u"Names"_s, map.entries, map.toggles.showText), html);
}

// An area that links nowhere comes back so, from NOHREF and from an AREA without HREF, and
// is written again as it was, beside one that links.
void ProgramPages::areasThatLinkNowhereStaySo()
{
    QFETCH(PageKind, kind);
    AreaAnswers nowhere{u"Just a label"_s, std::nullopt, std::nullopt, std::nullopt};
    nowhere.noLink = true;
    const QList<AreaEntry> entries = {entryAt(0, nowhere, {true, false, false}),
                                      entryAt(1, kPlainAnswers)};
    // Writes the page before and after loading with the same picture, map name and title, so only
    // the entries can make the two texts differ.
    const auto write = [kind](const QList<AreaEntry> &written) {
        PageInput input;
        input.picturePath = u"plan.png"_s;
        input.mapName = u"Plan"_s;
        input.entries = written;
        input.showText = true;
        const PageAnswers answers{u"Labels"_s, false};
        return (kind == PageKind::Html5 ? assembleHtml5Page(input, answers, {})
                                        : assemblePage(input, answers))
            .join(u"\r\n"_s);
    };
    const QString html = write(entries);

    const ReadPage page = readPage(html, u"labels.html"_s);
    const PageMap map = pageMap(page, PageColors(), u"/pages"_s);

    QCOMPARE(page.areas.value(0).href, std::nullopt);
    QCOMPARE(page.areas.value(0).linkText, std::nullopt);
    // A failed QCOMPARE leaves the test, so the indexing below never runs on a shorter list.
    QCOMPARE(map.entries.size(), 2);
    QVERIFY(map.entries[0].answers.noLink);
    QVERIFY(!map.entries[1].answers.noLink);
    // The page has two areas but one text link. It has to land on the second area, not on the
    // first, which links nowhere.
    QCOMPARE(map.entries[1].answers.linkText, u"plain"_s);
    QCOMPARE(write(map.entries), html);
    // Another tool's AREA without HREF, or with NOHREF and nothing else, links nowhere too.
    for (const QString &area : {u"<area coords=1,2,3,4>"_s, u"<area nohref coords=1,2,3,4>"_s})
        QVERIFY(pageMap(readPage(u"<map name=m>"_s + area + u"</map>"_s, u"t.html"_s), {}, u"/"_s)
                    .entries.value(0).answers.noLink);
}

namespace {

QString pageOf(const PageInput &input, const QString &title)
{
    const PageAnswers answers{title, false};
    return (input.kind == PageKind::Html5 ? assembleHtml5Page(input, answers, input.html5)
                                          : assemblePage(input, answers))
        .join(u"\r\n"_s);
}

// What the next Generate writes from a page loaded into the map.
PageInput inputOf(const PageMap &map)
{
    // Html5Options are not carried over, so a row that sets them, such as scaling with the
    // picture, would not come back through this function. A missing picture path becomes an empty
    // one.
    PageInput input;
    input.kind = map.kind;
    input.picturePath = map.picturePath.value_or(QString());
    input.retainPath = map.toggles.retainPath;
    input.border = map.toggles.border;
    input.showText = map.toggles.showText;
    input.mapName = map.mapName;
    input.colors = map.colors;
    input.entries = map.entries;
    return input;
}

} // namespace

void ProgramPages::pagesComeBackToTheSameBytes_data()
{
    QTest::addColumn<PageInput>("input");
    QTest::addColumn<int>("areas");

    PageInput plain;
    plain.picturePath = u"/pages/plan.png"_s;
    plain.mapName = u"Plan"_s;
    plain.colors = {0x00008000, 0x00FFFF00, 0x00C0C0C0, 0x0000FFFF, 0x00800000};
    plain.border = true;
    plain.showText = true;
    const AreaAnswers home{u"Home"_s, u"index.html"_s, u"#"_s, u"Home"_s};
    // Adds each case twice, once per page kind, with the kind in the row name. The input is copied
    // because the kind is set on it, and the caller goes on deriving cases from the original.
    const auto rows = [&](const char *name, const PageInput &input, int areas) {
        for (const PageKind kind : {PageKind::Classic, PageKind::Html5}) {
            PageInput written = input;
            written.kind = kind;
            QTest::addRow("%s, %s", name, kind == PageKind::Html5 ? "HTML5" : "classic")
                << written << areas;
        }
    };

    // No entries at all, though text links are on: the page still has to load and give its title
    // and picture back.
    rows("an empty map", plain, 0);
    PageInput blank = plain;
    blank.mapName = QString();
    blank.entries = {entryAt(0, home)};
    rows("a blank map name", blank, 1);
    PageInput spaced = blank;
    // The names are not compared, only the written pages. The HTML5 page turns blanks into
    // hyphens, so the name may load in another form as long as it is written the same way again.
    spaced.mapName = u"Plan S\u00fcd\u00a0Nord"_s;
    rows("a map name with a blank and a no-break space", spaced, 1);
    PageInput markup = blank;
    markup.mapName = u"Plan"_s;
    markup.entries = {entryAt(0, {u"Home"_s, u"index.html"_s, u"#"_s, u"<b>Home</b> &amp; <i>x"_s})};
    rows("link text with markup", markup, 1);
    PageInput bom = plain;
    // U+FEFF is also the byte order mark, which decoders may drop at the start of a text. Here it
    // is the first character of the file name and has to stay.
    bom.picturePath = u"/pages/\ufeffplan.png"_s;
    bom.entries = {entryAt(0, home)};
    rows("a picture name beginning with U+FEFF", bom, 1);
    PageInput nonCharacter = bom;
    // The escape takes four hex digits, so the name holds U+FDD0 followed by the letter b, then
    // U+10FFFF. The folder is not the /pages that pageMap is given, so the picture can't be found
    // again from its name and that folder.
    nonCharacter.picturePath = u"/srv/maps/a\ufdd0b\U0010FFFF.png"_s;
    nonCharacter.retainPath = true;
    rows("a picture path holding noncharacters", nonCharacter, 1);
    PageInput edge = plain;
    AreaEntry rest = entryAt(0, {u"#"_s, u""_s, u"#"_s, u""_s});
    // Replaces the rectangle that entryAt gave. The reference is an empty text here, not an absent
    // one, so this is still a link, unlike the next entry.
    rest.geometry = AreaGeometry::restOfPicture();
    AreaEntry titled = entryAt(1, {u"#"_s, std::nullopt, u"#"_s, std::nullopt});
    titled.answers.noLink = true;
    // In the title # is ordinary text. Reading it as the none marker would drop it and change the
    // page.
    titled.answers.title = u"#"_s;
    AreaEntry negative = entryAt(2, home);
    // Points left of and above the picture are allowed: -30 and -40 have to keep their sign and
    // not be clipped to 0.
    negative.geometry = AreaGeometry(AreaPolygon{{{-30, 10}, {50, 10}, {20, -40}}});
    edge.entries = {rest, titled, negative};
    rows("the rest of the picture unnamed, a no-link area titled #, a point past the edge", edge,
         3);
}

// A page the program writes, loaded and written again, is the same page.
void ProgramPages::pagesComeBackToTheSameBytes()
{
    QFETCH(PageInput, input);
    QFETCH(int, areas);
    const QString html = pageOf(input, u"Plan"_s);

    const ReadPage page = readPage(html, u"plan.html"_s);
    const PageMap map = pageMap(page, PageColors(), u"/pages"_s);

    // The count is checked on its own, so a map that loads with areas missing fails here with a
    // plain number.
    QCOMPARE(map.entries.size(), areas);
    QCOMPARE(map.title, u"Plan"_s);
    // Comparing lists of lines instead of two long strings lets a failure point to the first line
    // that differs.
    QCOMPARE(pageOf(inputOf(map), map.title).split(u"\r\n"_s), html.split(u"\r\n"_s));
}

QTEST_GUILESS_MAIN(ProgramPages)
#include "tst_programpages.moc"

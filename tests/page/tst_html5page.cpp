/*
 * Checks the HTML5 page that the program makes from picture map entries, down to the text of its
 * lines. Most tests build a PageInput with html5Input() and entry(), pass it straight to
 * assembleHtml5Page() and compare the lines that linesStartingWith() picks out of the result. The
 * golden test instead goes through generatePage() with scripted answers and compares the saved
 * file with one kept under data/. The rectangle test also sends its input through assemblePage()
 * as a classic page, to show where the two kinds differ. The tests share no state beyond
 * constants: they build their own input.
 */
#include "map/areaentry.h"
#include "formats/generatepage.h"
#include "page/html5page.h"
#include "page/pageassembly.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "typedentry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using quillet::test::typedEntry;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;
using quillet::test::readAll;
using quillet::test::writeFile;

namespace {

// With these toggles an entry has an answer to the description, reference, frame and link text
// prompts, so entry() can pass four plain strings.
const AreaToggles kAllPrompts{.hint1 = true, .frames = true, .showText = true};
// Entries typed under these toggles pass std::nullopt for the description, frame and link text.
// That is a question not asked, which is different from an answer left empty.
const AreaToggles kReferenceOnly{};

// The "#" defaults are the marker for "none": the area gets no target attribute, and its link text
// falls back to the area's name. An empty string is a different input and has rows of its own in
// the tables below.
AreaEntry entry(const QString &coordinates, const QString &description, const QString &reference,
                const QString &frameName = QStringLiteral("#"),
                const QString &linkText = QStringLiteral("#"))
{
    return typedEntry(coordinates, {description, reference, frameName, linkText}, kAllPrompts);
}

// An HTML5 input of these entries, with the window's other settings as at start.
PageInput html5Input(const QList<AreaEntry> &entries)
{
    PageInput input;
    // The page shows just the file name, so the tests expect src="plan.png". Tests that call the
    // assembler directly need no such file on disk; the golden test swaps in a real path before it
    // generates.
    input.picturePath = QStringLiteral("/pictures/plan.png");
    input.mapName = QStringLiteral("Plan");
    input.entries = entries;
    input.kind = PageKind::Html5;
    return input;
}

// The match is case-sensitive and bound to the start of the line, so "<area " finds HTML5 areas
// and "<AREA " classic ones. Matches keep the page's order. Callers use value(0), which gives an
// empty string when nothing matches, so a missing line fails the comparison instead of reading out
// of bounds.
QStringList linesStartingWith(const QStringList &page, const QString &start)
{
    QStringList found;
    for (const QString &line : page) {
        if (line.startsWith(start))
            found << line;
    }
    return found;
}

// The title and centring are kept apart from the input because generatePage() asks for them: the
// test feeds them to the dialogs as answers.
struct GoldenCase {
    PageInput input;
    QString title;
    bool centred;
};

// Two pages with everything a user might type against the markup: quotes, apostrophes,
// ampersands, typed entities, script tags, non-ASCII letters, an emoji, blanks in references.
GoldenCase goldenCase(const QString &name)
{
    const QString hostileTitle =
        QString::fromUtf8("<script>alert(\"Ann's & Bob's\")</script> &#39; Caf\u00e9 \U0001F5FA");
    // This name has to equal the golden file's name in the data table. Another name falls through
    // to the scaled case below.
    if (name == "html5-hostile.html") {
        PageInput input = html5Input({
            entry("010,010,100,050", "Ann's \"corner\" & <b>more</b>",
                  "ann's page.html?a=1&b=2#top"),
            entry("120,010,200,050", "</script><script>alert(1)</script>",
                  QString::fromUtf8("Gr\u00fc\u00dfe/K\u00f6ln \U0001F600.html"), "Main",
                  "Typed &#39; <i>as is</i>"),
            typedEntry(" 10, 60,100,090", {std::nullopt, "quiet.html", std::nullopt,
                                              std::nullopt}, kReferenceOnly),
        });
        input.mapName = QString::fromUtf8("\"Plan\" & <S\u00fcd>");
        input.colors = {0x00008000, 0x00FFFF00, 0x00C0C0C0, 0x0000FFFF, 0x00800000};
        input.border = true;
        input.showText = true;
        input.html5.lang = QStringLiteral("de");
        // The size is given outright, since the picture file that the test writes holds just the
        // three bytes "PNG" and no size can be read from it.
        input.html5.pictureSize = QSize(240, 160);
        return {input, hostileTitle, true};
    }
    // Scaled, no text links, no size known, and an entry whose coordinates are incomplete.
    PageInput input = html5Input({
        entry("010,010,100,050", "#", "100% sure.html", "#"),
        entry("010,   ,100,050", "Incomplete", "never.html"),
        entry("120,010,200,050", "", "%41%zz\\ <x>.html", "_blank"),
    });
    // This case leaves border, showText, colours and language as html5Input() left them, so the
    // golden file also pins the output for those settings.
    input.html5.scaleWithPicture = true;
    return {input, QStringLiteral("Scaled"), false};
}

} // namespace

// Lets AreaEntry be held in a QVariant, which is how everyAreaIsNamed() gets it from its data
// column. The macro belongs at global scope with the qualified type name, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(quillet::AreaEntry)

class TestHtml5Page : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests and first calls the slot with the same name plus
    // "_data" to fill the table, so the two must be renamed together. A slot without such a
    // partner runs once.
    void generateWritesTheGoldenPage_data();
    void generateWritesTheGoldenPage();
    void referencesBecomeUrls_data();
    void referencesBecomeUrls();
    void typedTextsReachTheReaderAsTyped_data();
    void typedTextsReachTheReaderAsTyped();
    void everyAreaIsNamed_data();
    void everyAreaIsNamed();
    void anAreaThatLinksNowhereHasNoHref();
    void whiteSpaceAloneNamesNothing_data();
    void whiteSpaceAloneNamesNothing();
    void mapNameIsValid_data();
    void mapNameIsValid();
    void rectanglesHaveTheirCornersInOrder_data();
    void rectanglesHaveTheirCornersInOrder();
    void aRectangleAtTheTopOfTheRangeWidensInward();
    void pageLanguageIsTheLocalesBcp47Name_data();
    void pageLanguageIsTheLocalesBcp47Name();
};

void TestHtml5Page::generateWritesTheGoldenPage_data()
{
    // The one column does two jobs: it is the file name under data/ and the key that goldenCase()
    // uses to choose the input.
    QTest::addColumn<QString>("golden");
    QTest::newRow("hostile answers, border, centring, frames and text links")
        << "html5-hostile.html";
    QTest::newRow("scaled with the picture, one entry incomplete") << "html5-scaled.html";
}

// Generate asks the classic page's questions and saves the HTML5 page byte for byte.
void TestHtml5Page::generateWritesTheGoldenPage()
{
    QFETCH(QString, golden);
    // QFINDTESTDATA gives an empty string when the file is not found. Checking that first keeps a
    // missing golden file from looking like a page that differs.
    const QString goldenPath = QFINDTESTDATA("data/" + golden);
    QVERIFY(!goldenPath.isEmpty());

    QTemporaryDir dir;
    GoldenCase c = goldenCase(golden);
    // Picture and page go into one fresh directory. No page exists there yet, so no question about
    // overwriting comes before the two expected below.
    c.input.picturePath = dir.filePath("plan.png");
    writeFile(c.input.picturePath, "PNG");
    c.input.outputFileName = dir.filePath("page.html");
    ScriptedDialogs dialogs;
    // Answers are queued before generatePage() runs and must follow the order of its questions:
    // the title first, then the centring.
    dialogs.type(c.title);
    c.centred ? dialogs.yes() : dialogs.no();
    QVERIFY(generatePage(c.input, dialogs).written);

    const QList<Question> questions = {
        {Question::Kind::Prompt, "Title", "Page title:", "Navigation page"},
        {Question::Kind::Confirmation, kConfirmCaption,
         "Do you wish to center the contents of the page?", {}}};
    // The whole list is compared, so an extra question, a missing one or a changed order, caption
    // or wording fails the test.
    QCOMPARE(dialogs.asked(), questions);
    const QByteArray actual = readAll(c.input.outputFileName);
    // The comparison is on raw bytes, so line ends and encoding count too. On a difference the
    // page is copied to the system's temporary directory, because dir and its contents are deleted
    // when the test returns.
    if (actual != readAll(goldenPath)) {
        const QString saved = QDir::temp().filePath(golden);
        writeFile(saved, actual);
        QFAIL(qPrintable("page differs from " + golden + "; actual saved as " + saved));
    }
}

void TestHtml5Page::referencesBecomeUrls_data()
{
    QTest::addColumn<QString>("reference");
    // The href column holds the value as it stands in the attribute, percent-encoded as a URL and
    // then escaped for HTML.
    QTest::addColumn<QString>("href");

    QTest::newRow("a plain file name stays") << "index.html" << "index.html";
    QTest::newRow("a full URL stays, its query's ampersand escaped for the attribute")
        << "https://example.org/a/b?x=1&y=2#part" << "https://example.org/a/b?x=1&amp;y=2#part";
    QTest::newRow("blanks become %20") << "about us.html" << "about%20us.html";
    // The apostrophe may stay because the attribute is enclosed in double quotes; the quote
    // becomes %22, which cannot end it.
    QTest::newRow("quotes and angle brackets are encoded")
        << "a\"b'<c>.html" << "a%22b'%3Cc%3E.html";
    QTest::newRow("non-ASCII letters are encoded as UTF-8")
        << QString::fromUtf8("K\u00f6ln.html") << "K%C3%B6ln.html";
    QTest::newRow("an emoji is encoded as its four UTF-8 bytes")
        << QString::fromUtf8("\U0001F600.html") << "%F0%9F%98%80.html";
    // Encoding these percent signs again would give %2520 and point to another file. Compare the
    // next row, where "%.h" is not a percent sign with two hex digits, so the sign itself becomes
    // %25.
    QTest::newRow("escapes already there stay") << "a%20b%C3%B6.html" << "a%20b%C3%B6.html";
    QTest::newRow("a percent sign beginning no escape is encoded")
        << "100%.html" << "100%25.html";
    QTest::newRow("backslash, braces, pipe and brackets are encoded")
        << "a\\b{c}|[d].html" << "a%5Cb%7Bc%7D%7C%5Bd%5D.html";
    QTest::newRow("line breaks and tabs are encoded") << "a\r\nb\tc" << "a%0D%0Ab%09c";
    // The length 3 is given because without it the string would end at the NUL, leaving just "a".
    // U+FFFD is EF BF BD in UTF-8.
    QTest::newRow("a NUL is encoded as U+FFFD") << QString::fromUtf16(u"a\0b", 3)
                                                << "a%EF%BF%BDb";
    // The literal is split in two since "\xdc00b" would be read as one longer hex escape. A "?" in
    // the result would start a query and so change what the URL means.
    QTest::newRow("a lone surrogate is encoded as U+FFFD, not as a query's \"?\"")
        << QString::fromUtf16(u"a\xdc00" u"b", 3) << "a%EF%BF%BDb";
    QTest::newRow("an empty reference stays empty") << "" << "";
}

void TestHtml5Page::referencesBecomeUrls()
{
    QFETCH(QString, reference);
    QFETCH(QString, href);

    PageInput input = html5Input({entry("010,010,100,050", "Area", reference)});
    // With text links on, the reference appears twice in the page, in the area and in the list
    // below, and both must hold the same URL.
    input.showText = true;
    const QStringList page = assembleHtml5Page(input, {}, input.html5);
    // The blanks on both sides make contains() match the complete attribute, not the tail of
    // another name or the start of a longer value.
    const QString attribute = " href=\"" + href + "\" ";
    QVERIFY2(linesStartingWith(page, "<area ").value(0).contains(attribute), qPrintable(attribute));
    QCOMPARE(linesStartingWith(page, "<li><a href=\"" + href + "\">").size(), 1);
}

void TestHtml5Page::typedTextsReachTheReaderAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("attribute"); // as alt and title hold it
    QTest::addColumn<QString>("text");      // as the title and a link text hold it
    QTest::addColumn<QString>("map");       // as usemap and the map's name hold it

    QTest::newRow("an apostrophe stays") << "Ann's" << "Ann's" << "Ann's" << "Ann's";
    // Only values inside quotes need &quot;. In the title and link text, which are element
    // content, a quote stays as typed.
    QTest::newRow("quotes close no attribute") << "\"x\"" << "&quot;x&quot;" << "\"x\""
                                               << "&quot;x&quot;";
    QTest::newRow("an ampersand is escaped once") << "Fish & Chips" << "Fish &amp; Chips"
                                                  << "Fish &amp; Chips" << "Fish-&amp;-Chips";
    QTest::newRow("a typed entity is shown as typed") << "&#39;" << "&amp;#39;" << "&amp;#39;"
                                                      << "&amp;#39;";
    QTest::newRow("a script tag opens nothing")
        << "<script>x()</script>" << "&lt;script&gt;x()&lt;/script&gt;"
        << "&lt;script&gt;x()&lt;/script&gt;" << "&lt;script&gt;x()&lt;/script&gt;";
    // The three places treat breaks differently. For "one\r\ntwo\nthree", attributes keep the
    // breaks as character references, text turns the pair \r\n into a single blank, and the map
    // name replaces \r and \n one by one, giving two dashes and then one.
    QTest::newRow("line breaks stay out of the line")
        << "one\r\ntwo\nthree" << "one&#13;&#10;two&#10;three" << "one two three"
        << "one--two-three";
    QTest::newRow("non-ASCII letters and emoji go in as they are")
        << QString::fromUtf8("\u00c6r\u00f8 \U0001F5FA")
        << QString::fromUtf8("\u00c6r\u00f8 \U0001F5FA")
        << QString::fromUtf8("\u00c6r\u00f8 \U0001F5FA")
        << QString::fromUtf8("\u00c6r\u00f8-\U0001F5FA");
    QTest::newRow("a NUL reads as U+FFFD everywhere")
        << QString::fromUtf16(u"a\0b", 3) << QString::fromUtf8("a\ufffdb")
        << QString::fromUtf8("a\ufffdb") << QString::fromUtf8("a\ufffdb");
}

void TestHtml5Page::typedTextsReachTheReaderAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QString, map);

    // The typed text is used as description, frame name and link text, and below as map name and
    // title, so one row tests them together. The reference stays "a.html" because it follows the
    // URL rules tested above.
    PageInput input = html5Input({entry("010,010,100,050", typed, "a.html", typed, typed)});
    input.mapName = typed;
    input.showText = true;
    const QStringList page = assembleHtml5Page(input, {.title = typed}, input.html5);

    QCOMPARE(linesStartingWith(page, "<title>"), QStringList("<title>" + text + "</title>"));
    // The alt text comes from the map name as typed, while usemap holds the form with dashes; the
    // two must not be mixed up.
    QCOMPARE(linesStartingWith(page, "<img "),
             QStringList("<img src=\"plan.png\" usemap=\"#" + map + "\" alt=\"" + attribute
                         + "\" style=\"border: none\">"));
    // Comparing whole lists also proves that there is exactly one such line, with its attributes
    // in this order. The coordinates lose their leading zeros: 010 becomes 10.
    QCOMPARE(linesStartingWith(page, "<area "),
             QStringList("<area shape=\"rect\" coords=\"10,10,100,50\" href=\"a.html\" target=\""
                         + attribute + "\" alt=\"" + attribute + "\" title=\"" + attribute
                         + "\">"));
    QCOMPARE(linesStartingWith(page, "<map "), QStringList("<map name=\"" + map + "\">"));
    QCOMPARE(linesStartingWith(page, "<li>"),
             QStringList("<li><a href=\"a.html\" target=\"" + attribute + "\">" + text
                         + "</a></li>"));
}

void TestHtml5Page::everyAreaIsNamed_data()
{
    // The rows go down the order of fallback: description, reference, coordinates, and "default"
    // for the rest of the picture. A link text that is "#", empty or not asked takes the name
    // found this way.
    QTest::addColumn<AreaEntry>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("linkText");

    QTest::newRow("by its description, its link text its own")
        << entry("010,010,100,050", "Home", "index.html", "#", "Start") << "Home" << "Start";
    QTest::newRow("by its reference when the description is the none marker")
        << entry("010,010,100,050", "#", "index.html") << "index.html" << "index.html";
    QTest::newRow("by its reference when the description is empty")
        << entry("010,010,100,050", "", "index.html", "#", "") << "index.html" << "index.html";
    QTest::newRow("by its reference when no description was asked")
        << typedEntry("010,010,100,050", {std::nullopt, "index.html", std::nullopt,
                                             std::nullopt}, kReferenceOnly)
        << "index.html" << "index.html";
    // As a name the coordinates keep their typed form with leading zeros, unlike the coords
    // attribute.
    QTest::newRow("by its coordinates when it has neither")
        << entry("010,010,100,050", "#", "") << "010,010,100,050" << "010,010,100,050";
    AreaEntry rest = entry("010,010,100,050", "#", "");
    // Replacing the geometry after the entry is built shows that the name follows the geometry:
    // the coordinates given to entry() no longer appear.
    rest.geometry = AreaGeometry::restOfPicture();
    QTest::newRow("the rest of the picture with neither, by the word for it")
        << rest << "default" << "default";
}

void TestHtml5Page::everyAreaIsNamed()
{
    // QFETCH declares a local variable called entry, which hides the helper function of that name
    // for the rest of this test.
    QFETCH(AreaEntry, entry);
    QFETCH(QString, name);
    QFETCH(QString, linkText);

    PageInput input = html5Input({entry});
    input.showText = true;
    const QStringList page = assembleHtml5Page(input, {}, input.html5);
    const QString area = linesStartingWith(page, "<area ").value(0);
    QVERIFY2(area.endsWith(" alt=\"" + name + "\" title=\"" + name + "\">"), qPrintable(area));
    const QString link = linesStartingWith(page, "<li>").value(0);
    QVERIFY2(link.endsWith(">" + linkText + "</a></li>"), qPrintable(link));
}

// HTML5 has no nohref: an area without href links nowhere, and only a link has alt text.
void TestHtml5Page::anAreaThatLinksNowhereHasNoHref()
{
    AreaEntry quiet = entry("010,010,100,050", "Quiet", "a.html", "Main", "Quiet");
    // noLink wins over the answers above it: though a reference, a frame and a link text were
    // given, href, target and alt are left out and just the title stays.
    quiet.answers.noLink = true;
    PageInput input = html5Input({quiet, entry("120,010,200,050", "Home", "index.html")});
    input.showText = true;
    const QStringList page = assembleHtml5Page(input, {}, input.html5);

    QCOMPARE(linesStartingWith(page, "<area ").value(0),
             "<area shape=\"rect\" coords=\"10,10,100,50\" title=\"Quiet\">");
    // The one link in the list belongs to the second entry, which is there to show that the list
    // is written but skips the quiet area.
    QCOMPARE(linesStartingWith(page, "<li>").size(), 1);
}

void TestHtml5Page::whiteSpaceAloneNamesNothing_data()
{
    QTest::addColumn<QString>("blank");

    QTest::newRow("a blank") << " ";
    QTest::newRow("no-break spaces") << QString::fromUtf8("\u00a0\u00a0");
    QTest::newRow("a tab") << "\t";
    QTest::newRow("a line separator") << QString::fromUtf8("\u2028");
    QTest::newRow("a paragraph separator") << QString::fromUtf8("\u2029");
    QTest::newRow("all of them") << QString::fromUtf8(" \u00a0\t\u2028\u2029 ");
}

// Text of white space alone falls back as an empty text does: the page to the picture's
// file name, an area (also its own alt text and title) to its reference or its
// coordinates, a link to the area's name.
void TestHtml5Page::whiteSpaceAloneNamesNothing()
{
    QFETCH(QString, blank);

    AreaEntry first = entry("010,010,100,050", blank, "a.html", "#", blank);
    // The area's own alt text and title are set to the blank as well, because a blank there must
    // not hide the fallback to "a.html".
    first.answers.altText = blank;
    first.answers.title = blank;
    // The second entry's reference is blank too, so its name has to come from the coordinates. It
    // still counts as a link and gets a line in the list.
    PageInput input = html5Input({first, entry("120,010,200,050", blank, blank, "#", blank)});
    input.mapName = blank;
    input.showText = true;
    const QStringList page = assembleHtml5Page(input, {.title = blank}, input.html5);

    QCOMPARE(linesStartingWith(page, "<title>"), QStringList("<title>plan.png</title>"));
    QVERIFY2(linesStartingWith(page, "<img ").value(0).contains(" alt=\"plan.png\" "),
             qPrintable(page.join('\n')));
    const QStringList areas = linesStartingWith(page, "<area ");
    // QCOMPARE leaves the test when it fails, so the indexing below stays within the list. The
    // same holds for links.
    QCOMPARE(areas.size(), 2);
    QVERIFY2(areas[0].endsWith(" alt=\"a.html\" title=\"a.html\">"), qPrintable(areas[0]));
    QVERIFY2(areas[1].endsWith(" alt=\"120,010,200,050\" title=\"120,010,200,050\">"),
             qPrintable(areas[1]));
    const QStringList links = linesStartingWith(page, "<li>");
    QCOMPARE(links.size(), 2);
    QVERIFY2(links[0].endsWith(">a.html</a></li>"), qPrintable(links[0]));
    QVERIFY2(links[1].endsWith(">120,010,200,050</a></li>"), qPrintable(links[1]));
}

void TestHtml5Page::mapNameIsValid_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // as usemap, after its "#", and the map hold it
    QTest::addColumn<QString>("alt");

    QTest::newRow("a plain name stays") << "Plan" << "Plan" << "Plan";
    QTest::newRow("blanks become dashes, the picture keeps the name as typed")
        << QString::fromUtf8("Plan S\u00fcd") << QString::fromUtf8("Plan-S\u00fcd")
        << QString::fromUtf8("Plan S\u00fcd");
    // The leading hash goes first, then each white space character becomes one dash: "#a\tb\fc d"
    // gives "a-b-c-d". The alt text drops the hash as well but keeps the white space.
    QTest::newRow("every ASCII white space becomes a dash")
        << "#a\tb\fc d" << "a-b-c-d" << "a\tb\fc d";
    QTest::newRow("a no-break space and the line and paragraph separators become dashes")
        << QString::fromUtf8("a\u00a0b\u2028c\u2029d") << "a-b-c-d"
        << QString::fromUtf8("a\u00a0b\u2028c\u2029d");
    QTest::newRow("leading hashes go, which would name no map in a browser")
        << "##x" << "x" << "x";
    QTest::newRow("an empty name is map") << "" << "map" << "plan.png";
    QTest::newRow("a hash alone is map") << "#" << "map" << "plan.png";
    // The fallback to "map" depends on what is left after the hash is removed. Here two blanks are
    // left, so the name is "--"; the alt text, being white space alone, falls back to the file
    // name.
    QTest::newRow("blanks alone") << "#  " << "--" << "plan.png";
}

void TestHtml5Page::mapNameIsValid()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, alt);

    PageInput input = html5Input({entry("010,010,100,050", "Area", "a.html")});
    input.mapName = typed;
    const QStringList page = assembleHtml5Page(input, {.title = "Plan"}, input.html5);

    // The same expected name is checked here in usemap and below in the map element, since a
    // browser joins picture and map by that match.
    QCOMPARE(linesStartingWith(page, "<img "),
             QStringList("<img src=\"plan.png\" usemap=\"#" + name + "\" alt=\"" + alt
                         + "\" style=\"border: none\">"));
    QCOMPARE(linesStartingWith(page, "<map "), QStringList("<map name=\"" + name + "\">"));
}

void TestHtml5Page::rectanglesHaveTheirCornersInOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("coords");

    QTest::newRow("in order, as typed") << "010,020,100,050" << "10,20,100,50";
    QTest::newRow("both corners reversed") << "100,050,010,010" << "10,10,100,50";
    QTest::newRow("left and right reversed") << "100,010,010,050" << "10,10,100,50";
    QTest::newRow("top and bottom reversed") << "010,050,100,010" << "10,10,100,50";
    // The two axes are handled separately. Where both sides are equal the far one moves out by a
    // pixel, so 10 to 10 becomes 10 to 11 while 10 to 50 stays.
    QTest::newRow("no width: one column") << "010,010,010,050" << "10,10,11,50";
    QTest::newRow("no height: one row") << "010,050,100,050" << "10,50,100,51";
    // The widened side may exceed what can be typed: 999 becomes 1000.
    QTest::newRow("one pixel at the field's limit") << "999,999,999,999" << "999,999,1000,1000";
}

// A rectangle of no width or height at the top of the coordinates' range widens inward,
// where a pixel more would be beyond what a map can hold.
void TestHtml5Page::aRectangleAtTheTopOfTheRangeWidensInward()
{
    AreaEntry edge = entry("010,010,100,050", "Edge", "a.html");
    // The geometry is set directly because the typed field ends at 999. Left and right are both
    // 32767, so left moves to 32766; top and bottom already differ and stay.
    edge.geometry = AreaGeometry(AreaRect{32767, 0, 32767, 10});
    const QStringList page = assembleHtml5Page(html5Input({edge}), {.title = "Plan"}, {});

    // Splitting at the quotes gives the tag with shape=, then rect, then coords=, then the
    // coordinates, which is why field 3 is taken.
    QCOMPARE(linesStartingWith(page, "<area ").value(0).section('"', 3, 3), "32766,0,32767,10");
}

// HTML takes a rectangle only with left < right and top < bottom; the classic page keeps
// the corners as typed.
void TestHtml5Page::rectanglesHaveTheirCornersInOrder()
{
    QFETCH(QString, typed);
    QFETCH(QString, coords);

    PageInput input = html5Input({entry(typed, "Area", "a.html")});
    const QStringList page = assembleHtml5Page(input, {.title = "Plan"}, input.html5);
    QCOMPARE(linesStartingWith(page, "<area ").value(0).section('"', 3, 3), coords);

    // The same input now goes through assemblePage(). "100,050,010,010" must come out unchanged
    // here, with its leading zeros and reversed corners.
    input.kind = PageKind::Classic;
    QCOMPARE(linesStartingWith(assemblePage(input, {.title = "Plan"}), "<AREA ")
                 .value(0)
                 .section('"', 3, 3),
             typed);
}

void TestHtml5Page::pageLanguageIsTheLocalesBcp47Name_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");

    QTest::newRow("the C locale reads as English") << QLocale::c() << "en";
    QTest::newRow("a country that is the language's own is left out")
        << QLocale(QLocale::German, QLocale::Germany) << "de";
    // Plain "pt" stands for Brazilian Portuguese by default, so Portugal has to be named.
    QTest::newRow("another country is kept")
        << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt-PT";
    // Serbian is taken as Cyrillic unless told otherwise, so the script is kept, while Serbia as
    // the usual country is dropped.
    QTest::newRow("a script other than the usual one is kept")
        << QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia) << "sr-Latn";
}

void TestHtml5Page::pageLanguageIsTheLocalesBcp47Name()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    // The locale is passed in, so the language settings of the machine running the test play no
    // part.
    QCOMPARE(pageLanguage(locale), language);
}

// The guiless main creates a QCoreApplication, so no display is needed; the questions are answered
// by ScriptedDialogs instead of windows. The moc include below is required because the Q_OBJECT
// class is declared in a source file.
QTEST_GUILESS_MAIN(TestHtml5Page)
#include "tst_html5page.moc"

#include "map/addareaentry.h"
#include "map/areaentry.h"
#include "scripteddialogs.h"

#include <QTest>

using namespace quillet;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

namespace {

const QString kCoords = QStringLiteral("010,010,100,050");

Question promptQuestion(const char *caption, const char *text, const QString &defaultText)
{
    return {Question::Kind::Prompt, QString::fromLatin1(caption), QString::fromLatin1(text),
            defaultText};
}

const Question kDescriptionPrompt =
    promptQuestion("Statusbar", "Description to be shown in statusbar", kCoords);
const Question kReferencePrompt =
    promptQuestion("Reference", "The file linked to the map:", QStringLiteral("index.html"));
const Question kFramePrompt =
    promptQuestion("Frame", "The frame in which to show the file", QStringLiteral("Main"));

Question linkTextPrompt(const QString &defaultText)
{
    return promptQuestion("Text link", "The text for this link on the bottom of the page",
                          defaultText);
}

AreaToggles toggles(bool hint1, bool frames, bool showText)
{
    return {hint1, frames, showText};
}

} // namespace

namespace QTest {
template <>
char *toString(const std::optional<AreaRect> &rect)
{
    return qstrdup(rect ? qPrintable(QStringLiteral("%1,%2,%3,%4")
                                         .arg(rect->left)
                                         .arg(rect->top)
                                         .arg(rect->right)
                                         .arg(rect->bottom))
                        : "none");
}
} // namespace QTest

class TestAreaEntry : public QObject {
    Q_OBJECT
private slots:
    void asksInOrderAndCancelEqualsUntouchedOk_data();
    void asksInOrderAndCancelEqualsUntouchedOk();
    void addComposesTheEntry_data();
    void addComposesTheEntry();
    void composedLines_data();
    void composedLines();
    void answersKeepLeftOutApartFromEmpty();
    void rectangleOfTheCoordinates_data();
    void rectangleOfTheCoordinates();
    void anotherRectangleComposesTheEntryAgain();
};

void TestAreaEntry::asksInOrderAndCancelEqualsUntouchedOk_data()
{
    QTest::addColumn<AreaToggles>("toggles");
    QTest::addColumn<QList<Question>>("questions");

    const Question coordsLink = linkTextPrompt(kCoords);
    const Question noneLink = linkTextPrompt(QStringLiteral("#"));
    QTest::newRow("all three toggles up asks for the reference only")
        << toggles(false, false, false) << QList<Question>{kReferencePrompt};
    QTest::newRow("hint1 alone adds the description first")
        << toggles(true, false, false) << QList<Question>{kDescriptionPrompt, kReferencePrompt};
    QTest::newRow("Frames alone asks the frame after the reference")
        << toggles(false, true, false) << QList<Question>{kReferencePrompt, kFramePrompt};
    QTest::newRow("ShowText alone proposes the none marker as link text")
        << toggles(false, false, true) << QList<Question>{kReferencePrompt, noneLink};
    QTest::newRow("toggles as at start propose the coordinates as link text")
        << toggles(true, false, true)
        << QList<Question>{kDescriptionPrompt, kReferencePrompt, coordsLink};
    QTest::newRow("hint1 and Frames")
        << toggles(true, true, false)
        << QList<Question>{kDescriptionPrompt, kReferencePrompt, kFramePrompt};
    QTest::newRow("Frames and ShowText")
        << toggles(false, true, true)
        << QList<Question>{kReferencePrompt, kFramePrompt, noneLink};
    QTest::newRow("all three toggles down ask all four")
        << toggles(true, true, true)
        << QList<Question>{kDescriptionPrompt, kReferencePrompt, kFramePrompt, coordsLink};
}

void TestAreaEntry::asksInOrderAndCancelEqualsUntouchedOk()
{
    QFETCH(AreaToggles, toggles);
    QFETCH(QList<Question>, questions);

    ScriptedDialogs accepting;
    ScriptedDialogs cancelling;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        accepting.accept();
        cancelling.cancel();
    }
    const AreaEntry accepted = addAreaEntry(kCoords, toggles, accepting);
    const AreaEntry cancelled = addAreaEntry(kCoords, toggles, cancelling);

    QCOMPARE(accepting.asked(), questions);
    QCOMPARE(cancelling.asked(), questions);
    QCOMPARE(cancelled, accepted);
}

void TestAreaEntry::addComposesTheEntry_data()
{
    QTest::addColumn<AreaToggles>("toggles");
    QTest::addColumn<QStringList>("typed"); // answers typed in order; none: all accepted
    QTest::addColumn<QString>("areaLine");
    QTest::addColumn<QString>("textLink");

    QTest::newRow("toggles as at start, every prompt accepted")
        << toggles(true, false, true) << QStringList()
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="index.html" OnMouseOver="writeit('010,010,100,050');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="index.html">[010,010,100,050]</A>)";
    QTest::newRow("Frames down with typed answers puts Target right after the quotes")
        << toggles(true, true, true)
        << QStringList{"Home", "home.html", "Main", "Home page"}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="home.html" OnMouseOver="writeit('Home');return true" OnMouseOut="Clear();"Target="Main">)"
        << R"(<A HREF="home.html"Target="Main">[Home page]</A>)";
    QTest::newRow("hint1, Frames and ShowText up leave a blank before the bracket")
        << toggles(false, false, false) << QStringList()
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="index.html" >)"
        << R"(<A HREF="index.html">[#]</A>)";
    QTest::newRow("ShowText up takes the description as link text")
        << toggles(true, false, false) << QStringList{"Shop", "shop.html"}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="shop.html" OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="shop.html">[Shop]</A>)";
    QTest::newRow("a line break in the description: escaped for the script, a blank as link text")
        << toggles(true, false, false) << QStringList{"Home\nPage", "home.html"}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="home.html" OnMouseOver="writeit('Home\nPage');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="home.html">[Home Page]</A>)";
}

void TestAreaEntry::addComposesTheEntry()
{
    QFETCH(AreaToggles, toggles);
    QFETCH(QStringList, typed);
    QFETCH(QString, areaLine);
    QFETCH(QString, textLink);

    ScriptedDialogs dialogs;
    const int prompts = int(toggles.hint1) + 1 + int(toggles.frames) + int(toggles.showText);
    for (int i = 0; i < prompts; ++i)
        typed.isEmpty() ? dialogs.accept() : dialogs.type(typed.at(i));

    const AreaEntry entry = addAreaEntry(kCoords, toggles, dialogs);
    QVERIFY(dialogs.scriptDone());
    QCOMPARE(entry.coordinates, kCoords);
    QCOMPARE(entry.rect, (AreaRect{10, 10, 100, 50}));
    QCOMPARE(entry.toggles, toggles);
    QCOMPARE(entry.lines.displayLine, kCoords);
    QCOMPARE(entry.lines.areaLine, areaLine);
    QCOMPARE(entry.lines.textLink, textLink);
}

void TestAreaEntry::composedLines_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<AreaAnswers>("answers");
    QTest::addColumn<bool>("frames");
    QTest::addColumn<QString>("areaLine");
    QTest::addColumn<QString>("textLink");

    QTest::newRow("a partly filled field goes in with its blanks")
        << "010,   ,   ,   " << AreaAnswers{"#", "index.html", "#", "x"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,   ,   ,   " HREF="index.html" >)"
        << R"(<A HREF="index.html">[x]</A>)";
    QTest::newRow("an untouched field gives blanks only")
        << "   ,   ,   ,   " << AreaAnswers{"#", "a.html", "#", "a"} << false
        << R"(<AREA SHAPE="RECT" COORDS="   ,   ,   ,   " HREF="a.html" >)"
        << R"(<A HREF="a.html">[a]</A>)";
    QTest::newRow("two hashes are an ordinary description")
        << kCoords << AreaAnswers{"##", "a.html", "#", "a"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" OnMouseOver="writeit('##');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="a.html">[a]</A>)";
    QTest::newRow("a blank before the hash is an ordinary description")
        << kCoords << AreaAnswers{" #", "a.html", "#", "a"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" OnMouseOver="writeit(' #');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="a.html">[a]</A>)";
    QTest::newRow("an empty description still calls writeit")
        << kCoords << AreaAnswers{"", "", "#", ""} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="" OnMouseOver="writeit('');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="">[]</A>)";
    QTest::newRow("a frame answered with the none marker is a target in the anchor only")
        << kCoords << AreaAnswers{"#", "a.html", "#", "a"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" >)"
        << R"(<A HREF="a.html"Target="#">[a]</A>)";
    QTest::newRow("an empty frame name gives an empty target in both")
        << kCoords << AreaAnswers{"#", "a.html", "", "a"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" Target="">)"
        << R"(<A HREF="a.html"Target="">[a]</A>)";
    QTest::newRow("quotes, apostrophes and backslashes are escaped inside attributes only")
        << kCoords
        << AreaAnswers{R"(Say "hi" at Ann's C:\web)", R"(a"b.html)", R"(f"1)", R"(Ann's "page")"}
        << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a&quot;b.html" OnMouseOver="writeit('Say &quot;hi&quot; at Ann\'s C:\\web');return true" OnMouseOut="Clear();"Target="f&quot;1">)"
        << R"(<A HREF="a&quot;b.html"Target="f&quot;1">[Ann's "page"]</A>)";
    QTest::newRow("an ampersand is written &amp; so that every value reads back as typed")
        << kCoords
        << AreaAnswers{"&#39;);alert(1);//", "page.php?a=1&b=2", "&quot;", "Tom & Jerry"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="page.php?a=1&amp;b=2" OnMouseOver="writeit('&amp;#39;);alert(1);//');return true" OnMouseOut="Clear();"Target="&amp;quot;">)"
        << R"(<A HREF="page.php?a=1&amp;b=2"Target="&amp;quot;">[Tom & Jerry]</A>)";
    QTest::newRow("script line terminators are escaped inside writeit")
        << kCoords
        << AreaAnswers{QString::fromUtf16(u"a\r\nb\rc\nd\u2028e\u2029f"), "a.html", "#", "a"}
        << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" OnMouseOver="writeit('a\r\nb\rc\nd\u2028e\u2029f');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="a.html">[a]</A>)";
    QTest::newRow("CR and LF in other attribute values become character references")
        << kCoords << AreaAnswers{"#", "a\r\nb.html", "Main\n", "a"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a&#13;&#10;b.html" Target="Main&#10;">)"
        << R"(<A HREF="a&#13;&#10;b.html"Target="Main&#10;">[a]</A>)";
    QTest::newRow("each CR LF, CR or LF of the link text becomes one blank, markup stays")
        << kCoords << AreaAnswers{"#", "a.html", "#", "<b>Home</b>\r\nPage\r\rx\ny"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" >)"
        << R"(<A HREF="a.html">[<b>Home</b> Page  x y]</A>)";

    const QString longRef(300, u'r');
    QTest::newRow("a 300-character reference is kept whole")
        << kCoords << AreaAnswers{"#", longRef, "#", longRef} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF=")" + longRef + R"(" >)"
        << R"(<A HREF=")" + longRef + R"(">[)" + longRef + "]</A>";
    const QString longText(255, u'd');
    QTest::newRow("long answers in every field keep the closing characters")
        << kCoords << AreaAnswers{longText, longText, longText, longText} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF=")" + longText
               + R"(" OnMouseOver="writeit(')" + longText
               + R"(');return true" OnMouseOut="Clear();"Target=")" + longText + R"(">)"
        << R"(<A HREF=")" + longText + R"("Target=")" + longText + R"(">[)" + longText
               + "]</A>";
}

void TestAreaEntry::composedLines()
{
    QFETCH(QString, coordinates);
    QFETCH(AreaAnswers, answers);
    QFETCH(bool, frames);
    QFETCH(QString, areaLine);
    QFETCH(QString, textLink);

    const AreaLines lines = composeAreaEntry(coordinates, answers, toggles(true, frames, true));
    QCOMPARE(lines.displayLine, coordinates);
    QCOMPARE(lines.areaLine, areaLine);
    QCOMPARE(lines.textLink, textLink);
}

void TestAreaEntry::answersKeepLeftOutApartFromEmpty()
{
    ScriptedDialogs dialogs;
    dialogs.type(QString()).type(QString());
    const AreaEntry entry = addAreaEntry(kCoords, toggles(false, false, true), dialogs);
    QCOMPARE(entry.answers, (AreaAnswers{std::nullopt, QString(), std::nullopt, QString()}));
    QCOMPARE(entry.lines.textLink, QStringLiteral(R"(<A HREF="">[]</A>)"));
}

void TestAreaEntry::rectangleOfTheCoordinates_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<std::optional<AreaRect>>("rect");

    QTest::newRow("twelve digits give the four corners")
        << kCoords << std::optional(AreaRect{10, 10, 100, 50});
    QTest::newRow("zeros and nines are the field's limits")
        << "000,000,999,999" << std::optional(AreaRect{0, 0, 999, 999});
    QTest::newRow("a corner put in reverse stays as typed")
        << "100,050,010,010" << std::optional(AreaRect{100, 50, 10, 10});
    QTest::newRow("one blank position gives no rectangle")
        << "010,010,100,05 " << std::optional<AreaRect>();
    QTest::newRow("the untouched field gives no rectangle")
        << "   ,   ,   ,   " << std::optional<AreaRect>();
    QTest::newRow("a digit of another script is no digit")
        << QString::fromUtf16(u"010,010,100,05٣") << std::optional<AreaRect>();
    QTest::newRow("another text than the field's form gives no rectangle")
        << "10,10,100,50" << std::optional<AreaRect>();
}

void TestAreaEntry::rectangleOfTheCoordinates()
{
    QFETCH(QString, coordinates);
    QFETCH(std::optional<AreaRect>, rect);
    QCOMPARE(rectOf(coordinates), rect);
    if (rect && rect->left <= rect->right)
        QCOMPARE(coordinatesText(*rect), coordinates);
}

void TestAreaEntry::anotherRectangleComposesTheEntryAgain()
{
    const AreaAnswers answers{"Shop", "shop.html", "Main", "To the shop"};
    const AreaEntry before = makeAreaEntry(kCoords, answers, toggles(true, true, true));
    const AreaEntry after = withRect(before, {5, 6, 7, 8});

    const AreaEntry expected =
        makeAreaEntry("005,006,007,008", answers, toggles(true, true, true));
    QCOMPARE(after, expected);
    QVERIFY(after.lines.areaLine.contains(R"(COORDS="005,006,007,008")"));
    QCOMPARE(after.lines.textLink, before.lines.textLink);
}

QTEST_GUILESS_MAIN(TestAreaEntry)
#include "tst_areaentry.moc"

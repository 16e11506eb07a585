// The classic page's AREA line and text link of an entry.

#include "page/classicarea.h"
#include "typedentry.h"

#include <QTest>

using namespace quillet;
using quillet::test::typedEntry;

namespace {

// Four three-character fields joined by commas, all filled in, so rows that vary the answers keep
// one fixed COORDS value.
const QString kCoords = QStringLiteral("010,010,100,050");

} // namespace

// Each _data slot fills a table and the slot of the same name without the suffix runs once per
// row, which is how Qt Test pairs them. Lines are compared whole, so blanks and the case of the
// markup count as much as the values.
class TestClassicArea : public QObject {
    Q_OBJECT
private slots:
    void composedLines_data();
    void composedLines();
    void anAreaThatLinksNowhere_data();
    void anAreaThatLinksNowhere();
};

// The answers stand in the order description, reference, frame name, link text. A "#" as
// description leaves out both mouse handlers, while in the other places it is handled differently,
// as the rows below show.
void TestClassicArea::composedLines_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<AreaAnswers>("answers");
    QTest::addColumn<bool>("frames");
    QTest::addColumn<QString>("areaLine");
    QTest::addColumn<QString>("textLink");

    // The blank after the HREF value stays even when nothing follows it, hence the odd-looking end
    // `" >`. Later attributes rely on that blank as their separator.
    QTest::newRow("a partly filled field goes in with its blanks")
        << "010,   ,   ,   " << AreaAnswers{"#", "index.html", "#", "x"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,   ,   ,   " HREF="index.html" >)"
        << R"(<A HREF="index.html">[x]</A>)";
    QTest::newRow("an untouched field gives blanks only")
        << "   ,   ,   ,   " << AreaAnswers{"#", "a.html", "#", "a"} << false
        << R"(<AREA SHAPE="RECT" COORDS="   ,   ,   ,   " HREF="a.html" >)"
        << R"(<A HREF="a.html">[a]</A>)";
    // The none marker is matched as the whole description and not as a prefix, so "##" is shown
    // like other text.
    QTest::newRow("two hashes are an ordinary description")
        << kCoords << AreaAnswers{"##", "a.html", "#", "a"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" OnMouseOver="writeit('##');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="a.html">[a]</A>)";
    QTest::newRow("a blank before the hash is an ordinary description")
        << kCoords << AreaAnswers{" #", "a.html", "#", "a"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" OnMouseOver="writeit(' #');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="a.html">[a]</A>)";
    // An empty answer is not the same as "#": the handlers are still written, with writeit(''),
    // and the reference becomes HREF="" instead of vanishing.
    QTest::newRow("an empty description still calls writeit")
        << kCoords << AreaAnswers{"", "", "#", ""} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="" OnMouseOver="writeit('');return true" OnMouseOut="Clear();">)"
        << R"(<A HREF="">[]</A>)";
    // The two lines treat the marker differently: the AREA line drops Target, while the anchor
    // writes Target="#". The anchor also puts Target straight after the closing quote, with no
    // blank between.
    QTest::newRow("a frame answered with the none marker is a target in the anchor only")
        << kCoords << AreaAnswers{"#", "a.html", "#", "a"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" >)"
        << R"(<A HREF="a.html"Target="#">[a]</A>)";
    QTest::newRow("an empty frame name gives an empty target in both")
        << kCoords << AreaAnswers{"#", "a.html", "", "a"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" Target="">)"
        << R"(<A HREF="a.html"Target="">[a]</A>)";
    // The description passes through two layers. It is first escaped as a script string, so Ann's
    // becomes Ann\'s and C:\web becomes C:\\web, and then as an attribute value, so "hi" becomes
    // &quot;hi&quot;. The link text is element content and keeps its quotes.
    QTest::newRow("quotes, apostrophes and backslashes are escaped inside attributes only")
        << kCoords
        << AreaAnswers{R"(Say "hi" at Ann's C:\web)", R"(a"b.html)", R"(f"1)", R"(Ann's "page")"}
        << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a&quot;b.html" OnMouseOver="writeit('Say &quot;hi&quot; at Ann\'s C:\\web');return true" OnMouseOut="Clear();"Target="f&quot;1">)"
        << R"(<A HREF="a&quot;b.html"Target="f&quot;1">[Ann's "page"]</A>)";
    // A browser decodes character references in an attribute before it runs the script. Left as
    // typed, &#39; would turn into an apostrophe and end the writeit string early; written as
    // &amp;#39; it decodes to the five typed characters.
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
    // URL parsers drop CR and LF, so the reference needs %0D%0A to keep them. A frame name is no
    // URL and takes the character reference &#10; instead.
    QTest::newRow("CR and LF in the reference become escapes, in a frame name references")
        << kCoords << AreaAnswers{"#", "a\r\nb.html", "Main\n", "a"} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a%0D%0Ab.html" Target="Main&#10;">)"
        << R"(<A HREF="a%0D%0Ab.html"Target="Main&#10;">[a]</A>)";
    // Characters past ASCII are escaped by their UTF-8 bytes, so U+0085 gives %C2%85. The percent
    // sign, "#" and "?" stay because a typed reference may already use them as URL syntax; %20
    // must not become %2520.
    QTest::newRow("a tab and other controls in the reference become escapes, as on the "
                  "HTML5 page; the rest stays as typed")
        << kCoords
        << AreaAnswers{"#", QString::fromUtf16(u"\ta b\x01\x7f\u0085%zz%20.html#top?"), "#",
                       "a"}
        << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="%09a b%01%7F%C2%85%zz%20.html#top?" >)"
        << R"(<A HREF="%09a b%01%7F%C2%85%zz%20.html#top?">[a]</A>)";
    // The explicit length of 2 is needed, since fromUtf16 would otherwise stop at the NUL. In the
    // reference the replacement character appears as its UTF-8 bytes, %EF%BF%BD; elsewhere it is
    // written as itself.
    QTest::newRow("a NUL in any value is written as U+FFFD")
        << kCoords
        << AreaAnswers{QString::fromUtf16(u"d\0", 2), QString::fromUtf16(u"r\0", 2),
                       QString::fromUtf16(u"f\0", 2), QString::fromUtf16(u"t\0", 2)}
        << true
        << QString::fromUtf16(u"<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\" HREF=\"r%EF%BF%BD\" "
                              u"OnMouseOver=\"writeit('d\ufffd');return true\" "
                              u"OnMouseOut=\"Clear();\"Target=\"f\ufffd\">")
        << QString::fromUtf16(u"<A HREF=\"r%EF%BF%BD\"Target=\"f\ufffd\">[t\ufffd]</A>");
    // CR LF counts as one break and is matched before the single characters, so "\r\n" gives one
    // blank but "\r\r" gives two.
    QTest::newRow("each CR LF, CR or LF of the link text becomes one blank, markup stays")
        << kCoords << AreaAnswers{"#", "a.html", "#", "<b>Home</b>\r\nPage\r\rx\ny"} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF="a.html" >)"
        << R"(<A HREF="a.html">[<b>Home</b> Page  x y]</A>)";

    const QString longRef(300, u'r');
    QTest::newRow("a 300-character reference is kept whole")
        << kCoords << AreaAnswers{"#", longRef, "#", longRef} << false
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF=")" + longRef + R"(" >)"
        << R"(<A HREF=")" + longRef + R"(">[)" + longRef + "]</A>";
    // With every field long at once, a length limit on the line as a whole would show up as a
    // missing quote, bracket or end tag.
    const QString longText(255, u'd');
    QTest::newRow("long answers in every field keep the closing characters")
        << kCoords << AreaAnswers{longText, longText, longText, longText} << true
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" HREF=")" + longText
               + R"(" OnMouseOver="writeit(')" + longText
               + R"(');return true" OnMouseOut="Clear();"Target=")" + longText + R"(">)"
        << R"(<A HREF=")" + longText + R"("Target=")" + longText + R"(">[)" + longText
               + "]</A>";
}

void TestClassicArea::composedLines()
{
    QFETCH(QString, coordinates);
    QFETCH(AreaAnswers, answers);
    QFETCH(bool, frames);
    QFETCH(QString, areaLine);
    QFETCH(QString, textLink);

    // The frames column drives the middle flag alone. The description and link text stay switched
    // on, so the answers decide what appears for them.
    const AreaEntry entry = typedEntry(coordinates, answers, {true, frames, true});
    QCOMPARE(classicAreaLine(entry), areaLine);
    // classicTextLink gives an optional, and an empty one is unequal to any string, so this also
    // fails when no link comes back.
    QCOMPARE(classicTextLink(entry), textLink);
}

// The fifth answer, true in both rows, is the noLink flag.
void TestClassicArea::anAreaThatLinksNowhere_data()
{
    QTest::addColumn<AreaAnswers>("answers");
    QTest::addColumn<QString>("areaLine");

    QTest::newRow("NOHREF stands where the reference would")
        << AreaAnswers{"#", "a.html", "#", "a", true}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" NOHREF >)";
    // The frame name "Main" is dropped although frames are switched on, because Target has no
    // meaning without a link. The handlers do not depend on a link.
    QTest::newRow("the status-bar handlers stay; a target without a link is left out")
        << AreaAnswers{"Shop", std::nullopt, "Main", "a", true}
        << R"(<AREA SHAPE="RECT" COORDS="010,010,100,050" NOHREF OnMouseOver="writeit('Shop');return true" OnMouseOut="Clear();">)";
}

void TestClassicArea::anAreaThatLinksNowhere()
{
    QFETCH(AreaAnswers, answers);
    QFETCH(QString, areaLine);

    const AreaEntry entry = typedEntry(kCoords, answers, {true, true, true});
    QCOMPARE(classicAreaLine(entry), areaLine);
    // No link means no value at all, not an empty string, so callers can leave the area out of the
    // text links without a gap.
    QCOMPARE(classicTextLink(entry), std::nullopt);

    // Clearing the flag on a copy must bring both forms back, which shows that noLink alone
    // suppressed them. In the second row the reference is std::nullopt, and an HREF attribute is
    // expected all the same.
    AreaEntry linked = entry;
    linked.answers.noLink = false;
    QVERIFY(classicAreaLine(linked).contains(QStringLiteral(" HREF=\"")));
    QVERIFY(classicTextLink(linked));
}

QTEST_GUILESS_MAIN(TestClassicArea)
#include "tst_classicarea.moc"

// Small pages as other tools and hand editors write them.

#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "readpageprint.h"

#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the area a reader should return for a rectangle. No shape is set, so the comparison
// relies on a fresh ReadArea standing for one. The coordinates are given twice, as the text in the
// page and as the numbers taken from it.
ReadArea rectangle(const QString &coordinates, QList<double> numbers, std::optional<QString> href,
                   std::optional<QString> statusText = std::nullopt)
{
    ReadArea area;
    area.coordinates = coordinates;
    area.numbers = std::move(numbers);
    area.href = std::move(href);
    area.statusText = std::move(statusText);
    return area;
}

// The area that most pages of mapAndAreas contain. It has no status text, so a page using it must
// not give its area a title or an alt text.
const ReadArea kArea = rectangle(u"1,2,30,40"_s, {1, 2, 30, 40}, u"a.html"_s);

} // namespace

// These tests look at the ReadPage itself, before it is turned into a map; leftOutAreasAreCounted
// alone goes on to pageMap.
class OtherTools : public QObject {
    Q_OBJECT

private slots:
    void mapAndAreas_data();
    void mapAndAreas();
    void leftOutAreasAreCounted_data();
    void leftOutAreasAreCounted();
    void bodyColours_data();
    void bodyColours();
    void centringAndBorderFromTheStyle_data();
    void centringAndBorderFromTheStyle();
    void textLinksBelongToAreasByReference();
    void aRowWithoutAnchorsIsStillARow();
};

void OtherTools::mapAndAreas_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("mapName");
    // An empty optional stands for a page without a picture for its map, as opposed to a picture
    // with an empty source.
    QTest::addColumn<std::optional<QString>>("imageSource");
    QTest::addColumn<QList<ReadArea>>("areas");

    QTest::newRow("lower case tags with unquoted values")
        << u"<html><body><img src=pic.png usemap=#m><map name=m><area shape=rect coords=1,2,30,40 "
           "href=a.html></map></body></html>"_s
        << u"m"_s << std::optional(u"pic.png"_s) << QList{kArea};
    // With no picture to name a map, the map with areas is taken by itself, and the missing
    // picture is no failure.
    QTest::newRow("a page with no HTML, HEAD or BODY tags")
        << u"<map name=m><area coords=1,2,30,40 href=a.html></map>"_s << u"m"_s
        << std::optional<QString>() << QList{kArea};
    // All three spellings must give equal areas: the shape is matched in any case, and leaving it
    // out means a rectangle.
    QTest::newRow("rectangles spelled in any case or without a shape")
        << u"<map name=m><AREA SHAPE=Rectangle COORDS=1,2,30,40 HREF=a.html>"
           "<area shape=RECT coords=1,2,30,40 href=a.html>"
           "<area coords=1,2,30,40 href=a.html></map>"_s
        << u"m"_s << std::optional<QString>() << QList{kArea, kArea, kArea};
    // The text keeps its blanks exactly as typed while the numbers come out clean, so both halves
    // of the expected area matter here.
    QTest::newRow("coordinates with blanks and without zero padding")
        << u"<map name=m><area coords=\" 5, 6 ,70 ,80 \" href=b.html></map>"_s << u"m"_s
        << std::optional<QString>()
        << QList{rectangle(u" 5, 6 ,70 ,80 "_s, {5, 6, 70, 80}, u"b.html"_s)};
    // The entity is decoded on the way: "Go &amp; see" in the page is "Go & see" in the area. The
    // second area has no title and falls back on its alt text.
    QTest::newRow("the title gives the status text before the alt")
        << u"<map name=m><area coords=1,2,30,40 href=a.html title=\"Go &amp; see\" alt=Alt>"
           "<area coords=1,2,30,40 href=a.html alt='Only alt'></map>"_s
        << u"m"_s << std::optional<QString>()
        << QList{rectangle(u"1,2,30,40"_s, {1, 2, 30, 40}, u"a.html"_s, u"Go & see"_s),
                 rectangle(u"1,2,30,40"_s, {1, 2, 30, 40}, u"a.html"_s, u"Only alt"_s)};
    // The call show('x') sets no status text that could be read from it, so the title T serves as
    // if there were no script.
    QTest::newRow("a mouse-over script of another form gives way to the title")
        << u"<map name=m><area coords=1,2,30,40 href=a.html title=T "
           "onmouseover=\"show('x');return true\"></map>"_s
        << u"m"_s << std::optional<QString>()
        << QList{rectangle(u"1,2,30,40"_s, {1, 2, 30, 40}, u"a.html"_s, u"T"_s)};
    // The reference must be absent, not empty: an empty HREF would be a link.
    QTest::newRow("an area without HREF has none")
        << u"<map name=m><area coords=1,2,30,40 nohref></map>"_s << u"m"_s
        << std::optional<QString>()
        << QList{rectangle(u"1,2,30,40"_s, {1, 2, 30, 40}, std::nullopt)};
    // The first map also has an area, so taking the first usable map would give 9,9,9,9 and
    // "no.html".
    QTest::newRow("two maps: the USEMAP of the picture picks the second")
        << u"<map name=first><area coords=9,9,9,9 href=no.html></map>"
           "<img src=x.gif usemap=\"#second\">"
           "<map name=second><area coords=1,2,30,40 href=a.html></map>"_s
        << u"second"_s << std::optional(u"x.gif"_s) << QList{kArea};
    QTest::newRow("USEMAP naming a map by its ID, which names the map")
        << u"<img src=x.gif usemap=#byid><map id=byid><area coords=1,2,30,40 href=a.html></map>"_s
        << u"byid"_s << std::optional(u"x.gif"_s) << QList{kArea};
    // The choice of the map moves the picture too. The map called empty is found but has nothing
    // to offer, so full is taken, and with it y.gif, the picture that names full, instead of
    // x.gif.
    QTest::newRow("USEMAP naming a map without areas: the first map with areas serves")
        << u"<img src=x.gif usemap=#empty><map name=empty></map><img src=y.gif usemap=#full>"
           "<map name=full><area coords=1,2,30,40 href=a.html></map>"_s
        << u"full"_s << std::optional(u"y.gif"_s) << QList{kArea};
    // Picture and map sit in different cells, so they are joined by the name alone and not by
    // standing next to each other.
    QTest::newRow("a map inside a table")
        << u"<table><tr><td><img src=t.gif usemap=#t></td><td><map name=t>"
           "<area coords=1,2,30,40 href=a.html></map></td></tr></table>"_s
        << u"t"_s << std::optional(u"t.gif"_s) << QList{kArea};
    // The picture comes after the map has been closed, so the two cannot be matched in one pass
    // that looks for the picture first.
    QTest::newRow("a map before its picture")
        << u"<map name=early><area coords=1,2,30,40 href=a.html></map>"
           "<p><img src=late.gif usemap=#early>"_s
        << u"early"_s << std::optional(u"late.gif"_s) << QList{kArea};
    // Neither area is a direct child of the map. The first sits in a P that is never closed and
    // ends with its DIV, and must not be lost with it.
    QTest::newRow("areas nested in other elements of the map")
        << u"<map name=m><div><p><area coords=1,2,30,40 href=a.html></div>"
           "<span><area coords=1,2,30,40 href=a.html></span></map>"_s
        << u"m"_s << std::optional<QString>() << QList{kArea, kArea};
}

void OtherTools::mapAndAreas()
{
    QFETCH(QString, html);
    QFETCH(QString, mapName);
    QFETCH(std::optional<QString>, imageSource);
    QFETCH(QList<ReadArea>, areas);

    const ReadPage page = readPage(html, u"other.html"_s);

    QCOMPARE(page.mapName, mapName);
    QCOMPARE(page.imageSource, imageSource);
    QCOMPARE(page.areas, areas);
    // None of these pages has anything like a row of links behind its map, so a row reported here
    // would have been made up by the reader.
    QVERIFY(!page.hasTextLinkRow);
}

void OtherTools::leftOutAreasAreCounted_data()
{
    QTest::addColumn<QString>("areaTags");
    // The first number counts areas with too few coordinates, the second those with a value out of
    // range.
    QTest::addColumn<LeftOut>("leftOut");
    // Compared with the number of all entries in the map, so circles, polygons and default areas
    // count here as well.
    QTest::addColumn<int>("rectangles");

    // The default area needs no coordinates and is not counted as short of them, which makes
    // seven.
    QTest::newRow("circle, poly and default by every keyword and in any case are all taken")
        << u"<area shape=circle coords=5,5,5><area shape=rect coords=1,2,3,4><area shape=POLY "
           "coords=1,1,2,2,3,3><area shape=Circ coords=9,9,9><area shape=default>"
           "<area shape=polygon coords=1,1,2,2,3,3><area shape=RECTANGLE coords=1,2,3,4>"_s
        << LeftOut{} << 7;
    // The blank in " circle" is not trimmed away, so that area is a rectangle like the others and
    // uses all four numbers.
    QTest::newRow("unknown shapes are rectangles, as browsers take them")
        << u"<area shape=square coords=1,2,3,4><area shape=\" circle\" coords=1,2,3,4>"
           "<area shape=\"\" coords=1,2,3,4>"_s
        << LeftOut{} << 3;
    // Left out are three numbers for a rectangle, no COORDS at all, separators without a number,
    // two numbers for a circle, and five for a polygon, which make two whole pairs where three are
    // needed. One complete rectangle remains.
    QTest::newRow("fewer numbers than the shape needs")
        << u"<area coords=1,2,3><area><area coords=\" , ;\"><area coords=1,2,3,4>"
           "<area shape=circle coords=1,2><area shape=poly coords=1,2,3,4,5>"_s
        << LeftOut{5, 0} << 1;
    // Letters with no number after them still fill a place: a,b,c,d is the rectangle 0,0,0,0 and
    // not an area short of numbers. The polygon uses three pairs of its seven numbers and passes
    // over the last.
    QTest::newRow("what is no number counts as 0, extra numbers are passed over")
        << u"<area coords=a,b,c,d><area coords=\"1,2,3,4,5\"><area coords=\"1.5,2,3,4\">"
           "<area shape=circle coords=1,2,3,4><area shape=poly coords=1,2,3,4,5,6,7>"_s
        << LeftOut{} << 5;
    // The limits apply after rounding, with halves going up: 32767.4 becomes 32767 and stays,
    // 32767.5 becomes 32768 and goes, while -32768.5 becomes -32768 and stays. 1e400, more than a
    // double can hold, counts as out of range. A radius of 0 is allowed, -2 is not. Of the eleven
    // areas five go and six stay.
    QTest::newRow("a coordinate below -32768 or above 32767 once rounded, a radius below 0")
        << u"<area coords=-1,0,10,10><area coords=0,0,32768,10><area coords=0,0,1000,6000>"
           "<area coords=-0.4,0,32767.4,1><area coords=0,0,32767.5,1><area coords=1e400,0,1,1>"
           "<area shape=circle coords=10,10,-2><area shape=poly coords=0,0,40000,0,5,5>"
           "<area coords=-32768.4,0,1,1><area coords=-32768.5,0,1,1>"
           "<area shape=circle coords=-5,-5,0>"_s
        << LeftOut{0, 5} << 6;
}

void OtherTools::leftOutAreasAreCounted()
{
    QFETCH(QString, areaTags);
    QFETCH(LeftOut, leftOut);
    QFETCH(int, rectangles);

    const ReadPage page = readPage(u"<map name=m>"_s + areaTags + u"</map>"_s, u"other.html"_s);

    QCOMPARE(leftOutOf(page), leftOut);
    // The count of entries is checked beside the count of areas left out, so an area cannot vanish
    // without being counted.
    QCOMPARE(pageMap(page, {}, u"/"_s).entries.size(), rectangles);
}

using Colours = std::array<std::optional<ColorValue>, 5>; // background, text, link, vlink, alink

void OtherTools::bodyColours_data()
{
    QTest::addColumn<QString>("bodyAttributes");
    QTest::addColumn<QString>("style"); // the text of a STYLE element
    QTest::addColumn<Colours>("colours");

    // A ColorValue has blue in the high byte of the three and red in the low one: navy, #000080 in
    // HTML, is 0x00800000, and olive, #808000, is 0x00008080.
    QTest::newRow("names in any case")
        << u"bgcolor=Navy TEXT=WHITE link=fuchsia vlink=Teal alink=olive"_s << QString()
        << Colours{0x00800000, 0x00FFFFFF, 0x00FF00FF, 0x00808000, 0x00008080};
    // The bytes swap ends: FF8000 becomes 0x000080FF and 123456 becomes 0x00563412.
    QTest::newRow("six hex digits with or without #, red in the low byte")
        << u"bgcolor=\"#FF8000\" text=0080ff link=#c0c0c0 vlink=\"#123456\" alink=ABCDEF"_s
        << QString() << Colours{0x000080FF, 0x00FF8000, 0x00C0C0C0, 0x00563412, 0x00EFCDAB};
    // None is not black. The entries stay empty, and so a page that says nothing can be told from
    // one that asks for 0x00000000.
    QTest::newRow("an empty value and transparent give none")
        << u"bgcolor=\"\" text=transparent link=\" \""_s << QString() << Colours{};
    // Characters that are no hex digits count as 0, the text is filled with zeros to three equal
    // parts, and the first two digits of each part are used. 12345 becomes 12 34 50; chucknorris
    // becomes c00c 0000 0000 and so c0 00 00; 1234567 becomes 123 456 700 and so 12 45 70. The
    // bytes are then stored with red lowest.
    QTest::newRow("any other text gives a colour, digit by digit as browsers read it")
        << u"bgcolor=\"#12345\" text=chucknorris link=#ggHHii vlink=\"+12345\" alink=\"#1234567\""_s
        << QString() << Colours{0x00503412, 0x000000C0, 0x00000000, 0x00452301, 0x00704512};
    QTest::newRow("a page without colours") << QString() << QString() << Colours{};
    // A rule for several selectors counts for each of them, so a:active gets olive from the list
    // it shares with a:hover. The last declaration of a block may lack its semicolon.
    QTest::newRow("a style sheet, in any case and spacing")
        << QString()
        << u"BODY{background-color:Navy;COLOR : #ffffff}\na:link { color: fuchsia }\n"
           "A:Visited{color:teal} a:active,a:hover { color: olive; }"_s
        << Colours{0x00800000, 0x00FFFFFF, 0x00FF00FF, 0x00808000, 0x00008080};
    // The override goes property by property: the style sets no background and no link colour, so
    // navy and red remain from the attributes, and white gives way to black and then to lime.
    QTest::newRow("the style overrides the attributes, a later rule an earlier one")
        << u"bgcolor=navy text=white link=red"_s
        << u"body { color: black } body { color: lime }"_s
        << Colours{0x00800000, 0x0000FF00, 0x000000FF, {}, {}};
    // The brace inside the second comment must not close the body rule, or the white background
    // would be lost. The text colour stays empty although red and blue both stand in the sheet.
    QTest::newRow("comments and rules inside @media are passed over")
        << QString()
        << u"/* body { color: red } */ @media print { body { color: blue } }\n"
           "body { /* } */ background-color: white }"_s
        << Colours{0x00FFFFFF, {}, {}, {}, {}};
    // The colour forms of CSS and the colour attributes as browsers read them.
    QTest::newRow("CSS names and #rgb in the attributes")
        << u"bgcolor=cyan text=Magenta link=grey vlink=#f0f alink=\"#0F0\""_s << QString()
        << Colours{0x00FFFF00, 0x00FF00FF, 0x00808080, 0x00FF00FF, 0x0000FF00};
    // The colour is picked out of the shorthand between the picture and no-repeat. !important
    // makes the yellow hold against the later red. A lightness of 25% at full saturation puts
    // green at half of 255, rounded to 128, hence 0x00008000.
    QTest::newRow("the shorthand, rgb(), hsl(), #rgb, names and !important in the style")
        << QString()
        << u"body { background: url(sky.png) #008080 no-repeat; color: rgb(255 255 0) !important; "
           "color: red } a:link { color: Grey } a:visited { color: #f0f } "
           "a:active { color: hsl(120, 100%, 25%) }"_s
        << Colours{0x00808000, 0x0000FFFF, 0x00808080, 0x00FF00FF, 0x00008000};
    // The see-through black has 1 in its top byte, where the other colours have 0, so it does not
    // equal plain black. Background comes first in the expected list although the style gives it
    // second.
    QTest::newRow("rgb() with percentages and a colour seen through")
        << QString() << u"body { color: rgb(100%, 0%, 0%); background-color: rgba(0, 0, 0, 0.5) }"_s
        << Colours{ColorValue(0x01000000), 0x000000FF, {}, {}, {}};
    // Neither value can be used: inherit names no colour and #12 has too few digits for CSS. The
    // lenient reading of the attributes must not be applied to a style, or #12 would become a
    // colour.
    QTest::newRow("a style value that is no colour leaves the attribute's")
        << u"text=navy bgcolor=white"_s << u"body { color: inherit; background-color: #12 }"_s
        << Colours{0x00FFFFFF, 0x00800000, {}, {}, {}};
}

void OtherTools::bodyColours()
{
    QFETCH(QString, bodyAttributes);
    QFETCH(QString, style);
    QFETCH(Colours, colours);

    const ReadPage page = readPage(u"<style>"_s + style + u"</style><body "_s + bodyAttributes
                                       + u"><map name=m><area coords=1,2,3,4></map></body>"_s,
                                   u"colours.html"_s);

    // The outer brackets keep the commas between the braces from being read as further arguments
    // of the macro.
    QCOMPARE((Colours{page.background, page.text, page.link, page.visitedLink, page.activeLink}),
             colours);
}

void OtherTools::centringAndBorderFromTheStyle_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("centred");
    // Empty where the page gives no width that could be read; 0 where it asks for no border.
    QTest::addColumn<std::optional<int>>("border");

    QTest::newRow("CENTER and BORDER")
        << u"<center><img src=a.png usemap=#m border=2></center>"_s << true << std::optional(2);
    // The style of the body centres the picture without a CENTER tag, and the width of 3 in the
    // picture's own style beats BORDER=1. The declaration before it is passed over.
    QTest::newRow("centred text and a border of the picture's style")
        << u"<style>body { text-align: Center }</style>"
           "<img src=a.png usemap=#m style=\"max-width: 100%; BORDER: 3px solid\" border=1>"_s
        << true << std::optional(3);
    // none is an answer, the width 0, and so the attribute is not asked.
    QTest::newRow("no border in the style overrides BORDER")
        << u"<img src=a.png usemap=#m style=\"border: none\" border=1>"_s << false
        << std::optional(0);
    // thin gives no number of pixels, and there is no BORDER to fall back on, so the width stays
    // unknown instead of becoming 0.
    QTest::newRow("text aligned left, a border of no width known")
        << u"<style>body { text-align: left }</style>"
           "<img src=a.png usemap=#m style=\"border: thin solid\">"_s
        << false << std::optional<int>();
}

void OtherTools::centringAndBorderFromTheStyle()
{
    QFETCH(QString, html);
    QFETCH(bool, centred);
    QFETCH(std::optional<int>, border);

    const ReadPage page = readPage(html + u"<map name=m><area coords=1,2,3,4></map>"_s,
                                   u"style.html"_s);

    QCOMPARE(page.centred, centred);
    QCOMPARE(page.border, border);
}

void OtherTools::textLinksBelongToAreasByReference()
{
    // A hand-edited row in another order than the areas, one link missing, and a paragraph
    // of ordinary links after it that must not become link texts.
    const ReadPage page
        = readPage(u"<map name=m><area coords=1,1,1,1 href=1><area coords=2,2,2,2 href=2>"
                   "<area coords=3,3,3,3 href=3><area coords=4,4,4,4 href=4></map>\r\n<br><p>\r\n"
                   "<a href=3 target=F>[three]</a>\r\n - <A HREF=1>[one]</A>\r\n - <a href=2>[two]</a>"
                   "<p><a href=4>Home</a> - <a href=1>Again</a>"_s,
                   u"edited.html"_s);

    // Checked first, because without a recognised row the link texts below would all be absent.
    QVERIFY(page.hasTextLinkRow);
    QCOMPARE(page.areas.size(), 4);
    // The link to 1 stands second in the row but belongs to the first area, and the brackets
    // around its text are removed.
    QCOMPARE(page.areas[0].linkText, u"one"_s);
    QCOMPARE(page.areas[1].linkText, u"two"_s);
    QCOMPARE(page.areas[2].linkText, u"three"_s);
    // The target is taken from the same anchor as the text, so it must land on the third area
    // although that anchor comes first in the row.
    QCOMPARE(page.areas[2].linkTarget, u"F"_s);
    // Two links could spoil the result from the next paragraph: Home leads to 4 and would fill
    // this gap, and Again leads to 1 and would replace "one". The new P ends the row before either
    // is read.
    QCOMPARE(page.areas[3].linkText, std::nullopt);
}

void OtherTools::aRowWithoutAnchorsIsStillARow()
{
    const ReadPage page
        = readPage(u"<MAP NAME=\"m\">\r\n<AREA COORDS=\"1,1,1,1\">\r\n</MAP>\r\n<br><p>\r\n"
                   "</BODY>"_s,
                   u"empty row.html"_s);

    // The line break and paragraph right behind the map make the row, even with no anchor in it.
    // In mapAndAreas, where they are missing, the same flag must be false.
    QVERIFY(page.hasTextLinkRow);
    QCOMPARE(page.areas.value(0).linkText, std::nullopt);
}

QTEST_GUILESS_MAIN(OtherTools)
#include "tst_othertools.moc"

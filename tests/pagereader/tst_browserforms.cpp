// Pages as people, other editors and generators write them, read into the map as a browser
// reads them: one small page per form.

#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "readpageprint.h"

#include <QTest>

#include <algorithm>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

// An entry in brief: "coordinates | reference | description | frame | link text", each
// answer left out written "-", and "no link" for an area that links nowhere.
QString brief(const AreaEntry &entry)
{
    // An answer left out prints as "-", while one given as an empty string prints as nothing
    // between the bars, so the expected lines tell the two apart.
    const auto shown = [](const std::optional<QString> &answer) { return answer.value_or(u"-"_s); };
    const AreaAnswers &a = entry.answers;
    // A set noLink wins over the reference: the entry then prints "no link" whatever the reference
    // holds.
    return entry.geometry.coordinatesText() + u" | "_s
           + (a.noLink ? u"no link"_s : shown(a.reference)) + u" | "_s + shown(a.description)
           + u" | "_s + shown(a.frameName) + u" | "_s + shown(a.linkText);
}

// The picture names the map m, so a page built with it must take its areas from that map, and its
// row expects the map name "m".
const QString kPicture = u"<img src=map.gif usemap=#m>"_s;

} // namespace

class BrowserForms : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by its name with _data added. Rename the two slots
    // together, or QFETCH finds no data to fetch.
    void pagesGiveTheirMap_data();
    void pagesGiveTheirMap();
    void picturesAreLookedForByTheFileTheirUrlNames_data();
    void picturesAreLookedForByTheFileTheirUrlNames();
};

void BrowserForms::pagesGiveTheirMap_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("title");
    // An empty optional means that no message at all may come back, which is not the same as an
    // empty message. The column names and types must match the QFETCH calls in pagesGiveTheirMap.
    QTest::addColumn<std::optional<QString>>("information");

    // Wraps the attributes of one area in a whole page. They go in as they stand, so a row writes
    // its own quotes; an unquoted value at the end, as in href=a.html, is ended by the ">" that
    // follows.
    const auto area = [](const QString &attributes) {
        return kPicture + u"<map name=m><area "_s + attributes + u"></map>"_s;
    };
    // The entry that many spellings of the same rectangle must come to. Numbers below 100 are
    // filled up with zeros to three digits: 10 becomes 010, 60 becomes 060.
    const QString plain = u"010,020,110,060 | a.html | - | - | -"_s;
    QTest::newRow("coordinates in pairs separated by a blank")
        << area(u"coords=\"10,20 110,60\" href=a.html"_s) << QStringList{plain} << u"m"_s
        << QString() << std::optional<QString>();
    QTest::newRow("blanks after the commas and a comma at the end")
        << area(u"coords=\"10, 20, 110, 60,\" href=a.html"_s) << QStringList{plain} << u"m"_s
        << QString() << std::optional<QString>();
    QTest::newRow("semicolons") << area(u"coords=\"10;20;110;60\" href=a.html"_s)
                                << QStringList{plain} << u"m"_s << QString()
                                << std::optional<QString>();
    // A half goes up: 10.5 gives 011 and 19.5 gives 020, while 110.4 goes down to 110.
    QTest::newRow("a fraction rounded to the nearest pixel")
        << area(u"coords=\"10.5,19.5,110.4,60\" href=a.html"_s)
        << QStringList{u"011,020,110,060 | a.html | - | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    QTest::newRow("a fifth number is passed over")
        << area(u"coords=\"10,20,110,60,5\" href=a.html"_s) << QStringList{plain} << u"m"_s
        << QString() << std::optional<QString>();
    // Five areas, each with a stray character before a number: a letter, brackets, "#" and "+", a
    // no-break space, a Cyrillic letter. The stray text is skipped without using up a place in the
    // list of numbers, so all five come to the same 10,20,110,60.
    QTest::newRow("what cannot begin a number is passed over")
        << kPicture
               + u"<map name=m><area coords=x10,20,110,60 href=a.html>"
                 "<area coords=\"(10,20),(110,60)\" href=a.html>"
                 "<area coords=\"#10,+20,110,60\" href=a.html>"
                 "<area coords=\"\u00a010,20,110,60\" href=a.html>"
                 "<area coords=\"10,\u043620,110,60\" href=a.html></map>"_s
        << QStringList(5, plain) << u"m"_s << QString() << std::optional<QString>();
    // The minus sign counts towards the three places, so -5 is written -05 and -30 stays as it is.
    // The last area lies one pixel beyond the limit of -32768: four areas go in, three entries
    // come out, and the message accounts for the fourth.
    QTest::newRow("negative coordinates reach past the picture's left and top")
        << kPicture
               + u"<map name=m><area coords=-30,-5,20,60 href=a><area shape=poly "
                 "coords=-30,10,50,10,20,40 href=b><area coords=-32768,0,1,1 href=c>"
                 "<area coords=-32769,0,1,1 href=d></map>"_s
        << QStringList{u"-30,-05,020,060 | a | - | - | -"_s,
                       u"-30,010,050,010,020,040 | b | - | - | -"_s,
                       u"-32768,000,001,001 | c | - | - | -"_s}
        << u"m"_s << QString()
        << std::optional(u"1 area with coordinates beyond -32768 to 32767 was left out."_s);
    QTest::newRow("numbers with units")
        << area(u"coords=\"10px,20px,110px,60px\" href=a.html"_s) << QStringList{plain} << u"m"_s
        << QString() << std::optional<QString>();
    // Each number here fills three places with blanks where the other rows expect zeros, and that
    // text is kept to the letter. Compare "10, 20, 110, 60," above, whose first number fills just
    // two places and which is written anew with zeros.
    QTest::newRow("coordinates partly typed into the field stay as typed")
        << area(u"coords=\" 10, 20,100, 50\" href=a.html"_s)
        << QStringList{u" 10, 20,100, 50 | a.html | - | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    QTest::newRow("an unknown shape is a rectangle")
        << area(u"shape=square coords=10,20,110,60 href=a.html"_s) << QStringList{plain}
        << u"m"_s << QString() << std::optional<QString>();
    // An empty title counts as not given. Were it taken as the answer, the description would print
    // as nothing instead of "The hall".
    QTest::newRow("an empty title gives way to the alt text")
        << area(u"coords=10,20,110,60 href=a.html title=\"\" alt=\"The hall\""_s)
        << QStringList{u"010,020,110,060 | a.html | The hall | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // The handler comes before the title, so T must not show up. The attribute name is matched in
    // any case, and the "return true" after the text is no hindrance.
    QTest::newRow("a window.status handler gives the status text")
        << area(u"coords=10,20,110,60 href=a.html title=T "
                "onMouseOver=\"window.status='Go to the hall'; return true\""_s)
        << QStringList{u"010,020,110,060 | a.html | Go to the hall | - | -"_s} << u"m"_s
        << QString() << std::optional<QString>();
    QTest::newRow("window.status in double quotes, with escapes")
        << area(u"coords=10,20,110,60 href=a.html onmouseover=\"window . status = &quot;It's "
                "\\&quot;x\\&quot; \\u00e9\\x21&quot;;\""_s)
        << QStringList{u"010,020,110,060 | a.html | It's \"x\" é! | - | -"_s} << u"m"_s
        << QString() << std::optional<QString>();
    // The four areas differ in the object before "status" and in what follows the string, so the
    // letter in each description shows which handler it was read from.
    QTest::newRow("self.status, top.status, parent.status and status alone")
        << kPicture
               + u"<map name=m><area coords=1,2,3,4 href=a onmouseover=\"self.status='S'\">"
                 "<area coords=1,2,3,4 href=a onmouseover=\"top.status='T';return true\">"
                 "<area coords=1,2,3,4 href=a onmouseover=\"parent.status = 'P'\">"
                 "<area coords=1,2,3,4 href=a onmouseover=\"status='A'; return true\"></map>"_s
        << QStringList{u"001,002,003,004 | a | S | - | -"_s, u"001,002,003,004 | a | T | - | -"_s,
                       u"001,002,003,004 | a | P | - | -"_s, u"001,002,003,004 | a | A | - | -"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // Blanks around the argument and before the semicolon, and TRUE in capitals, must not keep the
    // call from being recognised. Single quotes around the attribute leave the double quotes to
    // the script.
    QTest::newRow("the program's own script after a hand edit")
        << area(u"coords=10,20,110,60 href=a.html onmouseover='WriteIt( \"Hall\" ) ; return TRUE'"_s)
        << QStringList{u"010,020,110,060 | a.html | Hall | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // The first script opens a string and never closes it; the second assigns a variable, whose
    // value is not in the page. The first area falls back on its title T, the second has no title
    // and goes on to its alt text A.
    QTest::newRow("a script that cannot be read gives way to the title, then the alt text")
        << kPicture
               + u"<map name=m><area coords=10,20,110,60 href=a.html title=T "
                 "onmouseover=\"window.status='open\"><area coords=10,20,110,60 href=a.html "
                 "alt=A onmouseover=\"window.status=x\"></map>"_s
        << QStringList{u"010,020,110,060 | a.html | T | - | -"_s,
                       u"010,020,110,060 | a.html | A | - | -"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // A line break together with the blanks around it becomes one blank, and the ends are trimmed.
    // The two blanks inside "The  harbour" stand on one line and stay.
    QTest::newRow("a title over several lines, on one line")
        << u"<title>\r\n  The  harbour\r\n  map\r\n</title>"_s + area(u"coords=1,2,3,4 href=a"_s)
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"m"_s << u"The  harbour map"_s
        << std::optional<QString>();
    QTest::newRow("a map named by its ID alone")
        << u"<img src=map.gif usemap=#nav><map id=nav><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"nav"_s << QString()
        << std::optional<QString>();
    // What stands before the "#" is ignored. The map called first is a decoy: a reader that fell
    // back on the first map of the page would return 009,009,009,009 and "no".
    QTest::newRow("USEMAP with a page before the #")
        << u"<map name=first><area coords=9,9,9,9 href=no></map><img src=map.gif "
           "usemap=\"index.html#nav\"><map name=nav><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"nav"_s << QString()
        << std::optional<QString>();
    // The same decoy guards this row, so the name has to be matched and not just the first map
    // taken. The map is found, yet the message must come with it.
    QTest::newRow("USEMAP without #: the map of that name, as older browsers took it, said so")
        << u"<map name=decoy><area coords=9,9,9,9 href=no></map><img src=map.gif usemap=nav>"
           "<map name=nav><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"nav"_s << QString()
        << std::optional(u"The picture's usemap names the map without its \"#\", so today's "
                         "browsers will not use the map."_s);
    QTest::newRow("a value beginning with U+FEFF and one with a noncharacter keep them")
        << area(u"coords=1,2,3,4 href=a alt=\"\ufeffBOM\""_s) + u"<map name=n><area coords=1,2,3,4 alt=\"a\ufdd0\x01z\"></map>"_s
        << QStringList{u"001,002,003,004 | a | \ufeffBOM | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // The page ends right behind the map, so the next rows can add what follows it and differ in
    // nothing else.
    const QString twoAreas = kPicture
                             + u"<map name=m><area coords=1,2,3,4 href=home.html>"
                               "<area coords=5,6,7,8 href=news.html></MAP>"_s;
    // The links stand in the opposite order to the areas. News still reaches the second area,
    // because a link is matched by its reference and not by its place; the brackets outside the
    // anchors do not become part of the text.
    QTest::newRow("a row of another tool: brackets outside the anchors, blanks between")
        << twoAreas + u"<BR><P>[<A HREF=\"news.html\">News</A>] [<A HREF=home.html>Home</A>]"_s
        << QStringList{u"001,002,003,004 | home.html | - | - | Home"_s,
                       u"005,006,007,008 | news.html | - | - | News"_s}
        << u"m"_s << QString() << std::optional<QString>();
    QTest::newRow("a row of another tool: bars between")
        << twoAreas + u"<br><p><a href=home.html>Home</a> | <a href=news.html>News</a>"_s
        << QStringList{u"001,002,003,004 | home.html | - | - | Home"_s,
                       u"005,006,007,008 | news.html | - | - | News"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // The link leads to other.html, which no area does, so both link texts stay absent and the
    // check of showText below expects false.
    QTest::newRow("an ordinary paragraph after the map is no row")
        << twoAreas + u"<BR><P>Welcome to our <a href=other.html>site</a>."_s
        << QStringList{u"001,002,003,004 | home.html | - | - | -"_s,
                       u"005,006,007,008 | news.html | - | - | -"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // An area without a link still keeps its description, here from the alt text.
    QTest::newRow("NOHREF, and an area without HREF, link nowhere")
        << area(u"coords=1,2,3,4 nohref alt=Label"_s)
        << QStringList{u"001,002,003,004 | no link | Label | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // A circle needs three numbers and a polygon at least three pairs; the keyword decides how the
    // list is cut, so circ and polygon must be known as well as the longer and shorter forms.
    QTest::newRow("circles and polygons are read by every keyword")
        << kPicture
               + u"<map name=m><area shape=circ coords=5,5,5 href=c><area shape=polygon "
                 "coords=1,1,5,1,3,3 href=p><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"005,005,005 | c | - | - | -"_s,
                       u"001,001,005,001,003,003 | p | - | - | -"_s,
                       u"001,002,003,004 | a | - | - | -"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // orange and chucknorris are the two that count. navy is among the sixteen and adds nothing to
    // the number.
    QTest::newRow("colours the grid lacks are counted, each once")
        << u"<body bgcolor=orange text=chucknorris link=navy>"_s + area(u"coords=1,2,3,4 href=a"_s)
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"m"_s << QString()
        << std::optional(u"2 colours outside the sixteen of the grid were left out."_s);
    // Four elements repeated 2000 times leave 8000 open around the picture. The fallback must
    // still find the title, the description and the row of links, and the message says that it was
    // used. The brackets inside the anchor are dropped from the link text, but its <b> tags stay.
    QTest::newRow("a page nested too deeply is read tag by tag")
        << u"<title>Deep</title><body bgcolor=navy>"_s + u"<div><table><tr><td>"_s.repeated(2000)
               + u"<center>"_s + kPicture + u"<map name=m><area coords=1,2,3,4 href=a "
                 "title=Hall></map>\r\n<br><p>\r\n<A HREF=\"a\">[<b>Hall</b>]</A></center>"_s
        << QStringList{u"001,002,003,004 | a | Hall | - | <b>Hall</b>"_s} << u"m"_s << u"Deep"_s
        << std::optional(u"The page nests its elements too deeply to be read whole, so its "
                         "map, picture, title, colours and links were read tag by tag."_s);
}

void BrowserForms::pagesGiveTheirMap()
{
    QFETCH(QString, html);
    QFETCH(QStringList, entries);
    QFETCH(QString, mapName);
    QFETCH(QString, title);
    QFETCH(std::optional<QString>, information);

    // Runs both stages, from the text to a ReadPage and from there to the map, so a wrong entry
    // may come from either. The last argument is the folder against which a relative picture name
    // is resolved.
    const PageMap map = pageMap(readPage(html, u"form.html"_s), PageColors(), u"/pages"_s);

    QStringList briefs;
    // Compared as short lines, a wrong entry shows up in the failure report as readable text with
    // its index.
    for (const AreaEntry &entry : map.entries)
        briefs << brief(entry);
    QCOMPARE(briefs, entries);
    QCOMPARE(map.mapName, mapName);
    QCOMPARE(map.title, title);
    QCOMPARE(map.information, information);
    // Only a row whose links belong to the areas brings the text links back.
    QCOMPARE(map.toggles.showText, std::ranges::any_of(map.entries, [](const AreaEntry &entry) {
                 // The expected value comes from the entries already compared above, so the rows
                 // need no column of their own for it.
                 return entry.answers.linkText.has_value();
             }));
}

void BrowserForms::picturesAreLookedForByTheFileTheirUrlNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("picture");
    // True where the source gives more than a bare file name, that is, a folder or a whole path.
    QTest::addColumn<bool>("retainPath");

    QTest::newRow("an escaped blank") << u"site%20map.gif"_s << u"/pages/site map.gif"_s << false;
    QTest::newRow("a folder") << u"pics/a%26b.gif"_s << u"/pages/pics/a&b.gif"_s << true;
    // The name is a\b.gif once C++ has read the literal. The backslash does not split off a
    // folder, so retainPath stays false.
    QTest::newRow("a backslash is part of the name")
        << u"a\\b.gif"_s << u"/pages/a\\b.gif"_s << false;
    // The path of a file URL is complete in itself and takes the place of /pages instead of being
    // added to it.
    QTest::newRow("a file URL") << u"file:///srv/maps/x%20y.png"_s << u"/srv/maps/x y.png"_s
                                << true;
    // The three escaped bytes are U+FEFF in UTF-8. At the start of a text a decoder may drop them
    // as a byte order mark; here they belong to the file name.
    QTest::newRow("a name beginning with U+FEFF")
        << u"%EF%BB%BFplan.png"_s << u"/pages/\ufeffplan.png"_s << false;
    // EF B7 90 and EF BF BE are U+FDD0 and U+FFFE in UTF-8. They must come through as they are,
    // since a replacement character would name another file.
    QTest::newRow("a file URL holding noncharacters")
        << u"file:///srv/a%EF%B7%90b%EF%BF%BE.png"_s << u"/srv/a\ufdd0b\ufffe.png"_s << true;
}

void BrowserForms::picturesAreLookedForByTheFileTheirUrlNames()
{
    QFETCH(QString, source);
    QFETCH(QString, picture);
    QFETCH(bool, retainPath);

    const ReadPage page = readPage(u"<img src=\""_s + source
                                       + u"\" usemap=#m><map name=m><area coords=1,2,3,4></map>"_s,
                                   u"picture.html"_s);
    const PageMap map = pageMap(page, PageColors(), u"/pages"_s);

    // The page keeps the source as written, escapes included; decoding shows in picturePath alone.
    QCOMPARE(page.imageSource, source);
    QCOMPARE(map.picturePath, picture);
    QCOMPARE(map.toggles.retainPath, retainPath);
}

QTEST_GUILESS_MAIN(BrowserForms)
#include "tst_browserforms.moc"

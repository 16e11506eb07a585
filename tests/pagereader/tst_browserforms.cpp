// Pages as people, other editors and generators write them, read into the map as a browser
// reads them: one small page per form.

#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "readpageprint.h"

#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

// An entry in brief: "coordinates | reference | description | frame | link text", each
// answer left out written "-", and "no link" for an area that links nowhere.
QString brief(const AreaEntry &entry)
{
    const auto shown = [](const std::optional<QString> &answer) { return answer.value_or(u"-"_s); };
    const AreaAnswers &a = entry.answers;
    // An answer that is present but empty leaves nothing between the bars, so it stays distinct
    // from an absent one.
    return entry.geometry.coordinatesText() + u" | "_s
           + (a.noLink ? u"no link"_s : shown(a.reference)) + u" | "_s + shown(a.description)
           + u" | "_s + shown(a.frameName) + u" | "_s + shown(a.linkText);
}

const QString kPicture = u"<img src=map.gif usemap=#m>"_s;

} // namespace

// Both tests run a small page through readPage and then pageMap, with /pages as the folder. The
// first compares the finished map, its entries shortened by brief(); the second follows only the
// picture's URL to the path it names.
class BrowserForms : public QObject {
    Q_OBJECT

private slots:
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
    QTest::addColumn<std::optional<QString>>("information");

    // Puts one AREA into map m, next to the picture that uses that map. Rows built with it
    // therefore expect the map name m.
    const auto area = [](const QString &attributes) {
        return kPicture + u"<map name=m><area "_s + attributes + u"></map>"_s;
    };
    // What 10,20,110,60 with a link to a.html comes to: the numbers padded to three digits, and no
    // description, frame or link text.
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
    // Halves go up: 10.5 becomes 11 and 19.5 becomes 20, while 110.4 falls to 110.
    QTest::newRow("a fraction rounded to the nearest pixel")
        << area(u"coords=\"10.5,19.5,110.4,60\" href=a.html"_s)
        << QStringList{u"011,020,110,060 | a.html | - | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    QTest::newRow("a fifth number is passed over")
        << area(u"coords=\"10,20,110,60,5\" href=a.html"_s) << QStringList{plain} << u"m"_s
        << QString() << std::optional<QString>();
    QTest::newRow("numbers with units")
        << area(u"coords=\"10px,20px,110px,60px\" href=a.html"_s) << QStringList{plain} << u"m"_s
        << QString() << std::optional<QString>();
    // Each number here fills three characters, blanks included (" 10", "100"), and the text comes
    // back unchanged. The earlier row with "10, 20, 110, 60," comes back padded with zeros
    // instead.
    QTest::newRow("coordinates partly typed into the field stay as typed")
        << area(u"coords=\" 10, 20,100, 50\" href=a.html"_s)
        << QStringList{u" 10, 20,100, 50 | a.html | - | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    QTest::newRow("an unknown shape is a rectangle")
        << area(u"shape=square coords=10,20,110,60 href=a.html"_s) << QStringList{plain}
        << u"m"_s << QString() << std::optional<QString>();
    // An attribute that is present but empty does not end the search for a description.
    QTest::newRow("an empty title gives way to the alt text")
        << area(u"coords=10,20,110,60 href=a.html title=\"\" alt=\"The hall\""_s)
        << QStringList{u"010,020,110,060 | a.html | The hall | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // The handler's text outranks the title, so T must not appear in the entry.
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
    // The call is recognised in another case, with blanks inside the brackets and before the
    // semicolon, and with double quotes around the text.
    QTest::newRow("the program's own script after a hand edit")
        << area(u"coords=10,20,110,60 href=a.html onmouseover='WriteIt( \"Hall\" ) ; return TRUE'"_s)
        << QStringList{u"010,020,110,060 | a.html | Hall | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // The first script never closes its quote, so the title T serves. The second assigns x, which
    // is no string literal, and there being no title, the alt text A serves.
    QTest::newRow("a script that cannot be read gives way to the title, then the alt text")
        << kPicture
               + u"<map name=m><area coords=10,20,110,60 href=a.html title=T "
                 "onmouseover=\"window.status='open\"><area coords=10,20,110,60 href=a.html "
                 "alt=A onmouseover=\"window.status=x\"></map>"_s
        << QStringList{u"010,020,110,060 | a.html | T | - | -"_s,
                       u"010,020,110,060 | a.html | A | - | -"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // Each line break goes together with the indentation after it and leaves one blank, and the
    // ends are trimmed. Blanks within a line are kept, so "The  harbour" still has two.
    QTest::newRow("a title over several lines, on one line")
        << u"<title>\r\n  The  harbour\r\n  map\r\n</title>"_s + area(u"coords=1,2,3,4 href=a"_s)
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"m"_s << u"The  harbour map"_s
        << std::optional<QString>();
    QTest::newRow("a map named by its ID alone")
        << u"<img src=map.gif usemap=#nav><map id=nav><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"nav"_s << QString()
        << std::optional<QString>();
    // Only the part after the # picks the map. The map called first has areas and stands earlier,
    // yet is passed over.
    QTest::newRow("USEMAP with a page before the #")
        << u"<map name=first><area coords=9,9,9,9 href=no></map><img src=map.gif "
           "usemap=\"index.html#nav\"><map name=nav><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"nav"_s << QString()
        << std::optional<QString>();
    QTest::newRow("USEMAP without # names no map: the first map with areas serves")
        << u"<map name=first><area coords=9,9,9,9 href=yes></map><img src=map.gif usemap=nav>"
           "<map name=nav><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"009,009,009,009 | yes | - | - | -"_s} << u"first"_s << QString()
        << std::optional<QString>();
    // The leading U+FEFF counts as part of the text and is not dropped as a byte order mark.
    QTest::newRow("a value beginning with U+FEFF and one with a noncharacter keep them")
        << area(u"coords=1,2,3,4 href=a alt=\"\ufeffBOM\""_s) + u"<map name=n><area coords=1,2,3,4 alt=\"a\ufdd0\x01z\"></map>"_s
        << QStringList{u"001,002,003,004 | a | \ufeffBOM | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    // The alt text still becomes the description although there is no link.
    QTest::newRow("NOHREF, and an area without HREF, link nowhere")
        << area(u"coords=1,2,3,4 nohref alt=Label"_s)
        << QStringList{u"001,002,003,004 | no link | Label | - | -"_s} << u"m"_s << QString()
        << std::optional<QString>();
    QTest::newRow("circles and polygons are read by every keyword")
        << kPicture
               + u"<map name=m><area shape=circ coords=5,5,5 href=c><area shape=polygon "
                 "coords=1,1,5,1,3,3 href=p><area coords=1,2,3,4 href=a></map>"_s
        << QStringList{u"005,005,005 | c | - | - | -"_s,
                       u"001,001,005,001,003,003 | p | - | - | -"_s,
                       u"001,002,003,004 | a | - | - | -"_s}
        << u"m"_s << QString() << std::optional<QString>();
    // Orange and chucknorris make the 2 of the message; navy is among the sixteen and is not
    // counted.
    QTest::newRow("colours the grid lacks are counted, each once")
        << u"<body bgcolor=orange text=chucknorris link=navy>"_s + area(u"coords=1,2,3,4 href=a"_s)
        << QStringList{u"001,002,003,004 | a | - | - | -"_s} << u"m"_s << QString()
        << std::optional(u"2 colours outside the sixteen of the grid were left out."_s);
    // 2000 repeats of four tags leave 8000 elements open, which sends the reader to its tag-by-tag
    // path. That path must still find the title, map, picture and link row; the link text loses
    // its square brackets but keeps the markup inside them.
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

    // The name given to readPage is only a label for the text here: the page comes from the
    // string, not from a file.
    const PageMap map = pageMap(readPage(html, u"form.html"_s), PageColors(), u"/pages"_s);

    QStringList briefs;
    for (const AreaEntry &entry : map.entries)
        briefs << brief(entry);
    // QCOMPARE leaves the test at the first mismatch, so wrong entries hide a wrong name or title
    // in the same row.
    QCOMPARE(briefs, entries);
    QCOMPARE(map.mapName, mapName);
    QCOMPARE(map.title, title);
    // An absent value is compared too, so a message that a row does not expect fails it.
    QCOMPARE(map.information, information);
}

void BrowserForms::picturesAreLookedForByTheFileTheirUrlNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("retainPath");

    // %20 is decoded, and the bare name is joined to the folder given to pageMap.
    QTest::newRow("an escaped blank") << u"site%20map.gif"_s << u"/pages/site map.gif"_s << false;
    // A source with a folder in it turns retainPath on; %26 becomes & in the file name.
    QTest::newRow("a folder") << u"pics/a%26b.gif"_s << u"/pages/pics/a&b.gif"_s << true;
    // The C++ literal stands for a\b.gif. The backslash is not turned into a folder separator, so
    // retainPath stays off.
    QTest::newRow("a backslash is part of the name")
        << u"a\\b.gif"_s << u"/pages/a\\b.gif"_s << false;
    // A file URL carries its own absolute path, so /pages is not put in front of it.
    QTest::newRow("a file URL") << u"file:///srv/maps/x%20y.png"_s << u"/srv/maps/x y.png"_s
                                << true;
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

    // The page keeps the source exactly as written, escapes included; the decoded path appears
    // only in the map.
    QCOMPARE(page.imageSource, source);
    QCOMPARE(map.picturePath, picture);
    QCOMPARE(map.toggles.retainPath, retainPath);
}

QTEST_GUILESS_MAIN(BrowserForms)
#include "tst_browserforms.moc"

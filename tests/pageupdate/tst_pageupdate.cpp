// A page made elsewhere, loaded and written again with the map changed: every byte stays
// but those of the tags that say what changed.

#include "pagereader/pagerecord.h"
#include "pageupdate/pageupdate.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quillet;
using quillet::test::writeFile;

namespace {

// What the map's page is written from after an edit of the loaded map.
using Edit = std::function<void(PageInput &)>;

// One expected change to the page's bytes. from must occur exactly once in the page, which the
// test checks; an empty to means that from is deleted.
struct Replacement {
    QByteArray from;
    QByteArray to;
};
using Replacements = QList<Replacement>;

// Sets only the geometry, the link and the description. The rows that add it expect the
// description twice, as ALT and as TITLE.
AreaEntry newArea()
{
    AreaEntry entry;
    entry.geometry = AreaGeometry(AreaRect{10, 20, 30, 40});
    entry.answers.reference = QStringLiteral("new.html");
    entry.answers.description = QStringLiteral("New");
    return entry;
}

// Upper-case names, CRLF and an indent of two spaces, which an added tag is expected to follow.
// The first area also carries an ID and an onclick that must survive a change to its link or its
// place.
const QByteArray kUpper =
    "<HTML>\r\n<HEAD><TITLE>Town</TITLE>\r\n<STYLE>body { color: #123456 } a:link { color: "
    "#654321 }</STYLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFF0\">\r\n<H1>Town</H1>\r\n<P>Our town.</P>\r\n"
    "<IMG SRC=\"img/town.png\" ALT=\"The town\" USEMAP=\"#m\">\r\n<MAP NAME=\"m\">\r\n"
    "  <AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.html\" ALT=\"A\" TITLE=\"Go to A\" "
    "ID=\"x\" onclick=\"go()\">\r\n"
    "  <AREA SHAPE=\"RECT\" COORDS=\"5,6,7,8\" HREF=\"b.html\" ALT=\"B\">\r\n"
    "</MAP>\r\n<A HREF=\"contact.html\">Contact us</A>\r\n</BODY>\r\n</HTML>\r\n";

// Single quotes, tabs, and a comment and loose text between the areas, none of which may move. The
// map has both a name and an id, which have to stay equal when it is renamed.
const QByteArray kLowerTabs =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Plan</title></head>\n<body>\n"
    "\t<img src='plan.png' usemap='#plan' class=\"big\">\n\t<map name='plan' id='plan'>\n"
    "\t\t<!-- the rooms -->\n"
    "\t\t<area shape='circle' coords='50,50,10' href='kitchen.html' data-room='k' title='Kitchen'>\n"
    "\t\tRooms:\n"
    "\t\t<area shape='poly' coords='0,0,10,0,5,9' href='hall.html' aria-label='Hall' alt='Hall'>\n"
    "\t</map>\n</body></html>\n";

// Empty tags end in " />" and nohref has a value, as XML demands; tags that are added or changed
// must keep to both.
const QByteArray kXhtml =
    "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>\n"
    "<img src=\"a.png\" usemap=\"#m\" alt=\"\" />\n<map name=\"m\" id=\"m\">\n"
    "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\" alt=\"A\" />\n"
    "<area shape=\"rect\" coords=\"5,6,7,8\" nohref=\"nohref\" alt=\"B\" />\n"
    "</map>\n</body></html>\n";

// Here é is the one byte 0xE9 and the euro sign is 0x80. Writing the page back as UTF-8 would
// change these bytes even in the row without an edit.
const QByteArray kWindows1252 =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "</head><body>\r\n<img src=\"caf\xe9.png\" usemap=\"#m\">\r\n<map name=\"m\">\r\n"
    "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"caf\xe9.html\" alt=\"Caf\xe9\">\r\n"
    "<area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.html\" alt=\"B \x80\">\r\n"
    "</map>\r\n</body></html>\r\n";

// The page opens with the three bytes of a UTF-8 byte order mark, which must still be there
// afterwards, and has no line break at all. Its é takes two bytes.
const QByteArray kBom =
    "\xEF\xBB\xBF<html><body><img src=\"p.png\" usemap=\"#m\"><map name=\"m\">"
    "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"\xC3\xA9.html\" alt=\"\xC3\xA9\">"
    "<area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.html\" alt=\"B\"></map></body></html>";

// Both pictures use the second map, so that is the one loaded: entries[0] is the area with a.html,
// and the first map with x.html must stay as it is.
const QByteArray kTwoMaps =
    "<html><body>\n<map name=\"first\"><area shape=\"rect\" coords=\"9,9,9,9\" href=\"x.html\"></map>\n"
    "<img src=\"p.png\" usemap=\"#second\">\n<map name=\"second\">\n"
    "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\">\n"
    "<area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.html\">\n"
    "</map>\n<p><img src=\"q.png\" usemap=\"#second\"></p>\n</body></html>\n";

} // namespace

class TestPageUpdate : public QObject {
    Q_OBJECT
private slots:
    void onlyTheChangedTagsChange_data();
    void onlyTheChangedTagsChange();
    void aPageReadTagByTagOrInUtf16HasNoRecord();

private:
    // Shared by all rows; each writes its page over the page.html of the row before.
    QTemporaryDir m_dir;
};

// Each row gives a page, an edit of the input loaded from it, and the byte changes that edit may
// cause. An empty list of replacements asks for the page back unchanged.
void TestPageUpdate::onlyTheChangedTagsChange_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Replacements>("replacements");

    const Edit none = [](PageInput &) {};
    const Edit link = [](PageInput &input) { input.entries[0].answers.reference = "changed.html"; };
    const Edit add = [](PageInput &input) { input.entries << newArea(); };
    const Edit remove = [](PageInput &input) { input.entries.removeFirst(); };
    const Edit swap = [](PageInput &input) { input.entries.swapItemsAt(0, 1); };
    // The source read from the page is cleared along with the path, so that SRC is built anew. It
    // is expected relative to the output folder: <folder>/pics/new one.png gives pics/new one.png,
    // with the space kept.
    const Edit picture = [](PageInput &input) {
        input.picturePath = QDir::toNativeSeparators(input.outputFolder + "/pics/new one.png");
        input.pictureSource.clear();
    };
    const Edit rename = [](PageInput &input) { input.mapName = "plan2"; };

    const QList<std::pair<const char *, QByteArray>> pages{
        {"HTML 4 upper case, CRLF", kUpper}, {"lower case, tabs, comments and text in the map", kLowerTabs},
        {"XHTML", kXhtml}, {"windows-1252", kWindows1252}, {"a BOM", kBom}, {"two maps", kTwoMaps}};
    // An unedited map must give back the same bytes for every sample page, whatever its case, line
    // ends or encoding.
    for (const auto &[name, page] : pages)
        QTest::addRow("%s, no change", name) << page << none << Replacements{};

    QTest::newRow("upper case, one link changed")
        << kUpper << link << Replacements{{"HREF=\"a.html\"", "HREF=\"changed.html\""}};
    // The new tag goes after the last area, with the indent, line end and upper-case names of its
    // neighbours. Only the value of SHAPE is lower case, though the page has RECT.
    QTest::newRow("upper case, one area added")
        << kUpper << add
        << Replacements{{"ALT=\"B\">\r\n", "ALT=\"B\">\r\n  <AREA SHAPE=\"rect\" COORDS=\"10,20,30,40\" "
                                          "HREF=\"new.html\" ALT=\"New\" TITLE=\"New\">\r\n"}};
    // The line break and indent before the tag go with it, so no blank line is left behind.
    QTest::newRow("upper case, one area deleted")
        << kUpper << remove
        << Replacements{{"\r\n  <AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.html\" ALT=\"A\" "
                         "TITLE=\"Go to A\" ID=\"x\" onclick=\"go()\">", ""}};
    // The tags trade places whole, ID and onclick included, while the line break and indent
    // between them stay where they are.
    QTest::newRow("upper case, two swapped")
        << kUpper << swap
        << Replacements{{"<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.html\" ALT=\"A\" "
                         "TITLE=\"Go to A\" ID=\"x\" onclick=\"go()\">\r\n  "
                         "<AREA SHAPE=\"RECT\" COORDS=\"5,6,7,8\" HREF=\"b.html\" ALT=\"B\">",
                         "<AREA SHAPE=\"RECT\" COORDS=\"5,6,7,8\" HREF=\"b.html\" ALT=\"B\">\r\n  "
                         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.html\" ALT=\"A\" "
                         "TITLE=\"Go to A\" ID=\"x\" onclick=\"go()\">"}};
    QTest::newRow("upper case, the picture changed")
        << kUpper << picture << Replacements{{"SRC=\"img/town.png\"", "SRC=\"pics/new one.png\""}};
    // The name stands in two places, the MAP and the USEMAP of its picture. Changing one alone
    // would cut the picture off from its map.
    QTest::newRow("upper case, the map renamed")
        << kUpper << rename
        << Replacements{{"USEMAP=\"#m\"", "USEMAP=\"#plan2\""}, {"NAME=\"m\"", "NAME=\"plan2\""}};

    // Only the attribute on the BODY changes, and the new colour is written by name; the colours
    // in the STYLE element stay.
    QTest::newRow("upper case, the background changed on the BODY")
        << kUpper << Edit([](PageInput &input) { input.colors.background = clOlive; })
        << Replacements{{"<BODY BGCOLOR=\"#FFFFF0\">", "<BODY BGCOLOR=\"olive\">"}};
    // Only the colour that was changed is added, not the rest of the set. It comes in double
    // quotes, although the areas of this page use single ones.
    QTest::newRow("lower case, a link colour given to a BODY without one")
        << kLowerTabs << Edit([](PageInput &input) { input.colors.link = clGray; })
        << Replacements{{"<body>", "<body link=\"gray\">"}};
    QTest::newRow("lower case, one link changed")
        << kLowerTabs << link
        << Replacements{{"href='kitchen.html'", "href='changed.html'"}};
    // Here the added tag takes single quotes, lower case and two tabs, again from the areas around
    // it.
    QTest::newRow("lower case, one area added")
        << kLowerTabs << add
        << Replacements{{"alt='Hall'>\n", "alt='Hall'>\n\t\t<area shape='rect' coords='10,20,30,40' "
                                         "href='new.html' alt='New' title='New'>\n"}};
    // Only the break and tabs before the tag go with it, so the comment is followed directly by
    // the line with the text.
    QTest::newRow("lower case, one area deleted: the comment and the text stay")
        << kLowerTabs << remove
        << Replacements{{"\n\t\t<area shape='circle' coords='50,50,10' href='kitchen.html' "
                         "data-room='k' title='Kitchen'>", ""}};
    QTest::newRow("lower case, the map renamed with its ID")
        << kLowerTabs << rename
        << Replacements{{"usemap='#plan'", "usemap='#plan2'"},
                        {"name='plan' id='plan'", "name='plan2' id='plan2'"}};

    QTest::newRow("XHTML, one area added")
        << kXhtml << add
        << Replacements{{"alt=\"B\" />\n", "alt=\"B\" />\n<area shape=\"rect\" coords=\"10,20,30,40\" "
                                          "href=\"new.html\" alt=\"New\" title=\"New\" />\n"}};
    // The HREF is taken out and nohref goes behind the last attribute left, so it lands after ALT
    // and not where the link stood.
    QTest::newRow("XHTML, an area made to link nowhere")
        << kXhtml << Edit([](PageInput &input) { input.entries[0].answers.noLink = true; })
        << Replacements{{"href=\"a.html\" alt=\"A\" />", "alt=\"A\" nohref=\"nohref\" />"}};

    QTest::newRow("windows-1252, an area added with characters it cannot hold")
        << kWindows1252
        << Edit([](PageInput &input) {
               AreaEntry entry = newArea();
               // The description is the euro sign, the Cyrillic letter U+0436 and é. windows-1252
               // has the first and last, as 0x80 and 0xE9; the middle one is written as the
               // reference &#1078;, 1078 being 0x436.
               entry.answers.description = QString::fromUtf8("\xE2\x82\xAC \xD0\xB6 \xC3\xA9");
               input.entries << entry;
           })
        << Replacements{{"alt=\"B \x80\">\r\n",
                         "alt=\"B \x80\">\r\n<area shape=\"rect\" coords=\"10,20,30,40\" href=\"new.html\" "
                         "alt=\"\x80 &#1078; \xe9\" title=\"\x80 &#1078; \xe9\">\r\n"}};
    // The é in the ALT of the same tag keeps its two bytes; only the link's value is replaced.
    QTest::newRow("a BOM, one link changed")
        << kBom << link << Replacements{{"href=\"\xC3\xA9.html\"", "href=\"changed.html\""}};
    // Three tags change: the second MAP and both pictures that point to it, even the one after the
    // map.
    QTest::newRow("two maps, the second renamed with both its pictures")
        << kTwoMaps << rename
        << Replacements{{"<img src=\"p.png\" usemap=\"#second\">", "<img src=\"p.png\" usemap=\"#plan2\">"},
                        {"<map name=\"second\">", "<map name=\"plan2\">"},
                        {"<img src=\"q.png\" usemap=\"#second\">", "<img src=\"q.png\" usemap=\"#plan2\">"}};
    QTest::newRow("two maps, one area deleted from the second")
        << kTwoMaps << remove << Replacements{{"\n<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\">", ""}};
}

void TestPageUpdate::onlyTheChangedTagsChange()
{
    QFETCH(QByteArray, page);
    QFETCH(Edit, edit);
    QFETCH(Replacements, replacements);

    const QString path = m_dir.filePath("page.html");
    writeFile(path, page);
    const PageMap map = readLoadedPage(path, PageColors{});
    // Must come before the record is dereferenced below: QVERIFY leaves the function when there is
    // none.
    QVERIFY(map.loadedPage);
    // The picture path is the same for all rows, even for pages that show plan.png or a.png. With
    // pictureSource as it was read, SRC must stay as it is in the page; only the picture edit
    // clears it.
    PageInput input{.picturePath = QDir::toNativeSeparators(m_dir.filePath("img/town.png")),
                    .pictureSource = map.pictureSource,
                    .outputFileName = path,
                    .outputFolder = m_dir.path(),
                    .mapName = map.mapName,
                    .colors = map.colors,
                    .entries = map.entries};
    // Runs once the input is complete, so an edit can use the output folder and the loaded
    // entries.
    edit(input);

    QByteArray expected = page;
    for (const Replacement &replacement : replacements) {
        // replace() changes every occurrence, so a pattern found twice would allow more than the
        // row says, and one not found would allow nothing. The count is taken after the
        // replacements before it.
        QCOMPARE(expected.count(replacement.from), 1);
        expected.replace(replacement.from, replacement.to);
    }
    // The result is compared as bytes in memory; the file on disk is only the source of the load.
    QCOMPARE(updatedPage(*map.loadedPage, input), expected);
}

void TestPageUpdate::aPageReadTagByTagOrInUtf16HasNoRecord()
{
    const QString path = m_dir.filePath("utf16.html");
    // The bytes 0xFF 0xFE mark the text as little-endian UTF-16.
    QByteArray utf16("\xFF\xFE");
    const QString text = QString::fromLatin1(kXhtml);
    // size() counts 16-bit units, hence two bytes for each. kXhtml is plain ASCII, so fromLatin1
    // loses nothing.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    writeFile(path, utf16);
    const PageMap map = readLoadedPage(path, PageColors{});
    // The map itself is still read, with both areas; what is absent is the record that updatedPage
    // needs to change the page in place.
    QCOMPARE(map.entries.size(), 2);
    QVERIFY(!map.loadedPage);
}

QTEST_MAIN(TestPageUpdate)
#include "tst_pageupdate.moc"

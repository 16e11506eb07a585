// Server-side map files as web servers' documentation shows them, comments, odd spacing and
// either circle form included, read into the map; a point refused by its line; and map files
// pasted into the area list.

#include "formats/clipboardareas.h"
#include "formats/formatregistry.h"
#include "platform/error.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quillet;

namespace {

// Sets the link and, if given, the description, and leaves the other answers at their defaults. As
// whole entries are compared, a reader that fills in anything else fails the test.
AreaEntry linked(const AreaGeometry &geometry, const QString &reference,
                 const std::optional<QString> &description = std::nullopt)
{
    AreaEntry entry;
    entry.geometry = geometry;
    entry.answers.reference = reference;
    entry.answers.description = description;
    return entry;
}

// The corners are kept in the order given, so a rectangle whose top is greater than its bottom can
// be expected as it stands in a file.
AreaGeometry rect(int l, int t, int r, int b)
{
    return AreaGeometry(AreaRect{l, t, r, b});
}

AreaGeometry circle(int x, int y, int r)
{
    return AreaGeometry(AreaShape(AreaCircle{{x, y}, r}));
}

// Takes the points by value and moves them on, which lets a call pass a braced list directly.
AreaGeometry polygon(QList<QPoint> points)
{
    return AreaGeometry(AreaShape(AreaPolygon{std::move(points)}));
}

} // namespace

class TestServerMaps : public QObject {
    Q_OBJECT
private slots:
    void aMapFileIsReadAsServersReadIt_data();
    void aMapFileIsReadAsServersReadIt();
    void aLineNoPageCanHoldIsRefusedByItsNumber_data();
    void aLineNoPageCanHoldIsRefusedByItsNumber();
    void theWrittenFilesAreAsServersReadThem();
    void aMapFilePastedIntoTheListGivesItsAreas();
};

// Each row holds a whole file and the entries expected from it, in the order of its lines.
// Comments, blank lines and base lines give no entry.
void TestServerMaps::aMapFileIsReadAsServersReadIt_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<AreaEntry>>("entries");

    // The quoted text may stand before or after the coordinates. NCSA gives a circle as its centre
    // and a point on the rim: 195,0 to 305,27 is 110 across and 27 down, the root of 12829 is
    // about 113.3, and the radius becomes 113. With "base referer" the links stay as written, and
    // the last rectangle keeps its corners 100,150 and 200,0 unswapped.
    QTest::newRow("NCSA with menu texts, a base and the referer")
        << u"ncsa"_s
        << QByteArray("#Comments are printed in a 'formatted' or 'semiformatted' menu.\n"
                      "#And can contain html tags. <hr>\n"
                      "base referer\n"
                      "poly map \"Could I have a menu, please?\" 0,0 0,10 10,10 10,0\n"
                      "rect .. 0,0 77,27 \"the directory of the referer\"\n"
                      "circle http://www.example.org/feedback/ 195,0 305,27\n"
                      "rect another_file \"in same directory as referer\" 306,0 419,27\n"
                      "rect mailto:nate@example.com 100,150 200,0 \"Bugs?\"\n")
        << QList<AreaEntry>{
               linked(polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), u"map"_s,
                      u"Could I have a menu, please?"_s),
               linked(rect(0, 0, 77, 27), u".."_s, u"the directory of the referer"_s),
               linked(circle(195, 0, 113), u"http://www.example.org/feedback/"_s),
               linked(rect(306, 0, 419, 27), u"another_file"_s, u"in same directory as referer"_s),
               linked(rect(100, 150, 200, 0), u"mailto:nate@example.com"_s, u"Bugs?"_s)};
    // After the base line, quay.html resolves below /maps/, while /boat.html resolves from the
    // root of the host. The default line stands before the base and keeps its link as written. The
    // link "nocontent" is no address: it gives an area with no reference and the fifth answer set.
    QTest::newRow("NCSA with a default, a base URL, tabs and a CRLF")
        << u"ncsa"_s
        << QByteArray("\t# the harbour\r\n\r\ndefault   /index.html\r\nbase http://example.org/maps/\r\n"
                      "RECT\tquay.html\t10,20  30,40\r\n  circle /boat.html 50,50 50,60\r\n"
                      "circle nocontent 5,5 5,6\r\n")
        << QList<AreaEntry>{linked(AreaGeometry::restOfPicture(), u"/index.html"_s),
                            linked(rect(10, 20, 30, 40), u"http://example.org/maps/quay.html"_s),
                            linked(circle(50, 50, 10), u"http://example.org/boat.html"_s),
                            AreaEntry{circle(5, 5, 1), {{}, {}, {}, {}, true}, {}}};
    // CERN puts the points in brackets before the link and gives the radius as a number, so 25 is
    // taken as it is. Blanks inside the brackets do not matter, "%20" in a link is not decoded,
    // and a polygon that repeats its first point at the end keeps all four points.
    QTest::newRow("CERN with the long and the short keywords")
        << u"cern"_s
        << QByteArray("# CERN map\n"
                      "default /about/default.html\n"
                      "rectangle (0,0) (100,50) /about/rect.html\n"
                      "circle (150,75) 25 /about/circle.html\n"
                      "polygon (200,10) (250,90) (300,10) /about/poly.html\n"
                      "rect ( 5 , 6 )  ( 7 , 8 )\thttp://example.org/a%20b\n"
                      "circ (9,9) 3 small.html\n"
                      "poly (1,1) (2,2) (3,1) (1,1) closed.html\n")
        << QList<AreaEntry>{
               linked(AreaGeometry::restOfPicture(), u"/about/default.html"_s),
               linked(rect(0, 0, 100, 50), u"/about/rect.html"_s),
               linked(circle(150, 75, 25), u"/about/circle.html"_s),
               linked(polygon({{200, 10}, {250, 90}, {300, 10}}), u"/about/poly.html"_s),
               linked(rect(5, 6, 7, 8), u"http://example.org/a%20b"_s),
               linked(circle(9, 9, 3), u"small.html"_s),
               linked(polygon({{1, 1}, {2, 2}, {3, 1}, {1, 1}}), u"closed.html"_s)};
}

// The file goes through formatOfBytes and not formatNamed, so each row also checks that the format
// is recognised from the file alone.
void TestServerMaps::aMapFileIsReadAsServersReadIt()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, file);
    QFETCH(QList<AreaEntry>, entries);
    const MapFormat *found = formatOfBytes(file);
    QVERIFY(found);
    QCOMPARE(found->id(), format);
    QCOMPARE(found->read(file, u"areas.map"_s).input.entries, entries);
}

// The messages are compared whole, so a change of wording in the readers has to be made here too.
void TestServerMaps::aLineNoPageCanHoldIsRefusedByItsNumber_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("an NCSA point")
        << u"ncsa"_s << QByteArray("# map\n\nrect a.html 1,2 3,4\npoint http://example.org/ 100,100\n")
        << u"Line 4: A point takes the clicks nearest to it, which a page's map cannot do."_s;
    QTest::newRow("a CERN point") << u"cern"_s << QByteArray("rect (1,2) (3,4) a\nPOINT (5,5) b\n")
                                  << u"Line 2: A point takes the clicks nearest to it, which a page's map cannot do."_s;
    QTest::newRow("a word that is no shape")
        << u"ncsa"_s << QByteArray("rect a 1,2 3,4\nsquare b 1,2 3,4\n")
        << u"Line 2: \"square\" is not a shape of a server-side map."_s;
    QTest::newRow("a rectangle of three numbers") << u"ncsa"_s << QByteArray("rect a 1,2 3\n")
                                                  << u"Line 1: It does not have the numbers its shape needs."_s;
    QTest::newRow("a polygon of two points") << u"cern"_s << QByteArray("poly (1,2) (3,4) a\n")
                                             << u"Line 1: It does not have the numbers its shape needs."_s;
    // 32767 is the largest coordinate taken, so 40000 is refused although the count of numbers is
    // right.
    QTest::newRow("a coordinate past 32767") << u"ncsa"_s << QByteArray("rect a 1,2 40000,4\n")
                                             << u"Line 1: Its numbers are not all from 0 to 32767."_s;
    // A word in place of a number gets the message about the range, not the one about missing
    // numbers.
    QTest::newRow("a word among the numbers") << u"cern"_s << QByteArray("rect (1,x) (3,4) a\n")
                                              << u"Line 1: Its numbers are not all from 0 to 32767."_s;
}

// The reader is chosen by name, so the refusal comes from its read function and does not depend on
// detection accepting the file.
void TestServerMaps::aLineNoPageCanHoldIsRefusedByItsNumber()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    try {
        formatNamed(format)->read(file, u"areas.map"_s);
        // QFAIL records the failure and leaves the test function, so a file that is read without
        // an error cannot pass unnoticed.
        QFAIL("The map was read");
    } catch (const Error &error) {
        QCOMPARE(error.message(), message);
    }
}

// Three of the seven entries must leave no line: the one without a link, the rectangle short of a
// coordinate, and the one whose link is empty. The other four appear in both formats in the order
// of the list.
void TestServerMaps::theWrittenFilesAreAsServersReadThem()
{
    PageInput input;
    input.mapName = u"Harbour"_s;
    input.entries = {
        linked(rect(1, 2, 30, 40), u"quay.html"_s, u"The quay"_s),
        linked(circle(50, 50, 10), u"my boat.html"_s, u"Say \"hi\""_s),
        linked(polygon({{0, 0}, {10, 0}, {5, 9}}), u"sail.html"_s),
        AreaEntry{rect(3, 3, 4, 4), {{}, {}, {}, {}, true}, {}},
        linked(AreaGeometry::fromCoordinatesText(u"001,   ,003,004"_s), u"short.html"_s),
        linked(rect(5, 5, 6, 6), QString()),
        linked(AreaGeometry::restOfPicture(), u"sea.html"_s),
    };
    // The radius 10 is written as a rim point to the right of the centre, 50 + 10 giving 60,50.
    // The blank in the link becomes %20, as a blank would end the link. The description with
    // quotes in it is left out, since quotes mark where a menu text starts and ends.
    QCOMPARE(formatNamed(u"ncsa")->write(input, {}),
             "# Image map \"Harbour\", written by Quillet\n"
             "base referer\n"
             "rect quay.html \"The quay\" 1,2 30,40\n"
             "circle my%20boat.html 50,50 60,50\n"
             "poly sail.html 0,0 10,0 5,9\n"
             "default sea.html\n");
    // The same input in CERN form: the radius stays a number, the base line is absent, and no
    // descriptions are written, not even "The quay".
    QCOMPARE(formatNamed(u"cern")->write(input, {}),
             "# Image map \"Harbour\", written by Quillet\n"
             "rect (1,2) (30,40) quay.html\n"
             "circle (50,50) 10 my%20boat.html\n"
             "poly (0,0) (10,0) (5,9) sail.html\n"
             "default sea.html\n");
}

// The pasted text carries no format name, so clipboardAreas has to tell NCSA, CERN, JSON and HTML
// apart by content.
void TestServerMaps::aMapFilePastedIntoTheListGivesItsAreas()
{
    // The extra brackets around the list are needed because the preprocessor splits macro
    // arguments at commas that stand only inside braces.
    QCOMPARE(clipboardAreas(u"rect a.html 1,2 3,4\ndefault b.html\n"_s, u"/pages"_s).entries,
             (QList<AreaEntry>{linked(rect(1, 2, 3, 4), u"a.html"_s),
                               linked(AreaGeometry::restOfPicture(), u"b.html"_s)}));
    QCOMPARE(clipboardAreas(u"circle (5,5) 2 c.html"_s, u"/pages"_s).entries,
             QList<AreaEntry>{linked(circle(5, 5, 2), u"c.html"_s)});
    // A whole JSON map is pasted here, with empty page and colour objects; just its areas are
    // compared.
    const QList<AreaEntry> json = clipboardAreas(
        u"{\"format\": \"quillet-map\", \"version\": 1, \"page\": {}, \"colors\": {},"
        " \"areas\": [{\"shape\": \"circle\", \"coords\": [5, 5, 2], \"href\": \"c.html\"}]}"_s,
        u"/pages"_s).entries;
    QCOMPARE(json, QList<AreaEntry>{linked(circle(5, 5, 2), u"c.html"_s)});
    // HTML is read as before, loose areas and all.
    QCOMPARE(clipboardAreas(u"<area shape=rect coords=1,2,3,4 href=a.html>"_s, u"/pages"_s).entries.size(), 1);
    try {
        clipboardAreas(u"point a.html 1,1"_s, u"/pages"_s);
        QFAIL("A point was pasted");
    } catch (const Error &error) {
        // The start of the message is enough, as it shows that the refusal by line number reaches
        // the caller of a paste as well.
        QVERIFY(error.message().startsWith(u"Line 1: "_s));
    }
}

QTEST_GUILESS_MAIN(TestServerMaps)
#include "tst_servermaps.moc"

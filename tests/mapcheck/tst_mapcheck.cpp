/*
 * Runs checkMap over whole maps and compares the findings it reports, down to the wording of each
 * message. The helper functions build sound areas, page() puts them on a page in a temporary
 * folder, and each table row then spoils the one thing it is about. The folder is shared by all
 * the tests and is filled once in initTestCase, before the tables are built, so that links and the
 * picture can be looked up as real files. Two further slots cover links that are counted instead
 * of looked up, and a picture whose size is not known.
 */
#include "mapcheck/mapcheck.h"
#include "testfiles.h"
#include "testshapes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quillet;
using namespace quillet::testshapes;

Q_DECLARE_METATYPE(quillet::MapCheckInput)
Q_DECLARE_METATYPE(QList<quillet::Finding>)

namespace QTest {
// A failed comparison of two lists prints the first differing finding through this, with its code,
// area number and message.
template <>
char *toString(const Finding &finding)
{
    return qstrdup((findingCodeName(finding.code) + u' ' + QString::number(finding.area) + u' '
                    + finding.message)
                       .toUtf8());
}
} // namespace QTest

namespace {

// An area linking to room.html, which is in the page's folder.
AreaEntry area(const AreaShape &shape, const QString &reference = QStringLiteral("room.html"))
{
    // The description and link are filled in here so that a row's findings come from its shape or
    // from what the row changes, not from a missing answer.
    AreaEntry entry{AreaGeometry(shape), {}, {}};
    entry.answers.description = QStringLiteral("A room");
    entry.answers.reference = reference;
    return entry;
}

AreaEntry restOfPicture()
{
    // The rectangle only gets the entry built; its geometry is replaced on the next line.
    AreaEntry entry = area(rect(0, 0, 1, 1));
    entry.geometry = AreaGeometry::restOfPicture();
    return entry;
}

AreaEntry framed(const QString &frame, const AreaShape &shape)
{
    AreaEntry entry = area(shape);
    entry.answers.frameName = frame;
    return entry;
}

// The entry is taken by value, so the caller's own entry keeps its texts.
AreaEntry unnamed(AreaEntry entry)
{
    entry.answers.description.reset();
    entry.answers.reference = QString();
    return entry;
}

// Area numbers count from 1, in the order of the entries. Findings about the page, picture or map
// name as a whole carry 0. The text is read as UTF-8 because some messages hold curly quotes.
Finding finding(FindingCode code, int area, const char *message)
{
    return {code, area, QString::fromUtf8(message)};
}

} // namespace

class TestMapCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void findings_data();
    void findings();
    void linksNotLookedFor();
    void unknownPictureSize();

private:
    // A page of the kind in the test's folder over a 640 x 480 picture there.
    MapCheckInput page(const QList<AreaEntry> &entries, PageKind kind = PageKind::Classic) const;

    // Created with the test object and deleted with its contents when the object goes, so the
    // files are there for every slot.
    QTemporaryDir m_folder;
};

// QTest runs this before any _data slot, and if a check in it fails, no other test is run. The
// folder sub comes first, since a file is then written into it.
void TestMapCheck::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
    for (const char *name : {"picture.png", "room.html", "my room.html", "sub/floor.html"})
        test::writeFile(m_folder.filePath(QString::fromUtf8(name)), "x");
}

MapCheckInput TestMapCheck::page(const QList<AreaEntry> &entries, PageKind kind) const
{
    // Settings not named here keep their defaults, which include the map name “Navigate” that the
    // row on clashing names relies on.
    PageSettings settings;
    settings.kind = kind;
    settings.outputFileName = m_folder.filePath(QStringLiteral("page.html"));
    settings.picturePath = m_folder.filePath(QStringLiteral("picture.png"));
    // The size is handed over and not read from picture.png, which holds only the letter x. Valid
    // pixels run from 0 to 639 and from 0 to 479.
    return {entries, settings, QSize(640, 480)};
}

void TestMapCheck::findings_data()
{
    QTest::addColumn<MapCheckInput>("input");
    QTest::addColumn<QList<Finding>>("findings");

    AreaEntry noLink = area(circle(300, 300, 30));
    noLink.answers.noLink = true;
    noLink.answers.reference.reset();
    // Each entry sits just on the allowed side of a rule. The second rectangle overlaps the first
    // only in part. “my%20room.html?a=1#b” must lose its query and fragment and be decoded to find
    // “my room.html”. “./sub/../room.html” must be resolved first. “_Blank” passes although its
    // case differs from _blank. The rectangle ending at 639, 479 touches the last pixel, and its
    // link to page.html passes although initTestCase writes no such file, since that is the page
    // itself.
    MapCheckInput works = page({area(rect(0, 0, 50, 50)), area(rect(25, 25, 75, 75)),
                                area(circle(200, 200, 40), QStringLiteral("my%20room.html?a=1#b")),
                                area(polygon({{300, 10}, {310, 10}, {310, 40}, {320, 40},
                                              {320, 10}, {330, 10}, {330, 60}, {300, 60}}),
                                     QStringLiteral("sub/floor.html")),
                                area(polygon({{400, 10}, {500, 10}, {450, 90}}),
                                     QStringLiteral("./sub/../room.html")),
                                framed(QStringLiteral("_Blank"), rect(600, 0, 610, 10)),
                                framed(QStringLiteral("main"), rect(600, 20, 610, 30)),
                                noLink, area(rect(630, 470, 639, 479), QStringLiteral("page.html")),
                                area(rect(100, 100, 110, 110), QStringLiteral("#here")),
                                area(rect(120, 100, 130, 110), QStringLiteral("")),
                                area(rect(140, 100, 150, 110), QStringLiteral("https://example.org/")),
                                restOfPicture()},
                               PageKind::Html5);
    // These ids are what “#here” is looked up in. The other map's name differs from this map's, so
    // it causes no clash.
    works.pageIds = QStringList{QStringLiteral("here")};
    works.otherMapNames = {QStringLiteral("Elsewhere")};
    QTest::newRow("a map that works, with overlaps, links that are there and a default last")
        << works << QList<Finding>{};

    QTest::newRow("a link to a file that is not there")
        << page({area(rect(0, 0, 9, 9)), area(rect(10, 0, 19, 9)),
                 area(rect(20, 0, 29, 9), QStringLiteral("floor2.html"))})
        << QList<Finding>{finding(FindingCode::MissingLink, 3,
                                  "Area 3 links to floor2.html, which is not in the page's folder.")};
    // Only the first link fails. “page.html#here” names the page's own file and so is checked
    // against the same ids, and “#top” needs no element because browsers take it as the top of the
    // page.
    MapCheckInput fragments = page({area(rect(0, 0, 9, 9), QStringLiteral("#nowhere")),
                                    area(rect(10, 0, 19, 9), QStringLiteral("page.html#here")),
                                    area(rect(20, 0, 29, 9), QStringLiteral("#top"))});
    fragments.pageIds = QStringList{QStringLiteral("here")};
    QTest::newRow("a link to an id the page does not have")
        << fragments
        << QList<Finding>{finding(FindingCode::MissingLink, 1,
                                  "Area 1 links to #nowhere, but no element of the page has the "
                                  "id “nowhere”: correct the link or give an element that id.")};

    MapCheckInput elsewhere = page({area(rect(0, 0, 9, 9))});
    elsewhere.settings.picturePath = QStringLiteral("/nowhere/sunset.jpg");
    QTest::newRow("a picture that is not in the page's folder")
        << elsewhere
        << QList<Finding>{finding(FindingCode::MissingPicture, 0,
                                  "The picture sunset.jpg is not in the page's folder: copy it "
                                  "there, or have the page name it by its whole path.")};
    // The row above holds its own copy of the input, so changing elsewhere now affects only the
    // rows that follow. With RetainPath set, the same missing file gets a different message,
    // because copying it to the folder would not help.
    elsewhere.settings.RetainPath = true;
    QTest::newRow("a picture named by its whole path that is not there")
        << elsewhere
        << QList<Finding>{finding(FindingCode::MissingPicture, 0,
                                  "The picture /nowhere/sunset.jpg cannot be found: choose a "
                                  "picture that is there.")};
    MapCheckInput whole = page({area(rect(0, 0, 9, 9))});
    whole.settings.RetainPath = true;
    QTest::newRow("a picture named by its whole path that is there") << whole << QList<Finding>{};

    // Findings come in the order of the areas. Rectangles are reported without a share, the
    // polygon and the circle with one, counted in pixels: the polygon has 10 of its 20 columns
    // left of 0, which is 50 %, and the circle of radius 1 has 5 pixels with one at x = -1, which
    // is 20 %.
    QTest::newRow("areas wholly and partly outside the picture")
        << page({area(rect(600, 400, 700, 500)), area(rect(700, 0, 800, 100)),
                 area(polygon({{-10, 0}, {9, 0}, {9, 9}, {-10, 9}})), area(circle(0, 100, 1)),
                 area(circle(1000, 100, 5))})
        << QList<Finding>{
               finding(FindingCode::OutsidePicture, 1,
                       "Area 1 lies partly outside the 640 x 480 picture: move it onto the "
                       "picture or make it smaller."),
               finding(FindingCode::OutsidePicture, 2,
                       "Area 2 lies wholly outside the 640 x 480 picture: move it onto the "
                       "picture or delete it."),
               finding(FindingCode::OutsidePicture, 3,
                       "About 50 % of area 3 lies outside the 640 x 480 picture: move it onto the "
                       "picture or make it smaller."),
               finding(FindingCode::OutsidePicture, 4,
                       "About 20 % of area 4 lies outside the 640 x 480 picture: move it onto the "
                       "picture or make it smaller."),
               finding(FindingCode::OutsidePicture, 5,
                       "Area 5 lies wholly outside the 640 x 480 picture: move it onto the "
                       "picture or delete it.")};

    // Columns 50 and 51 are neighbours, so the first two rectangles leave no gap, though neither
    // covers area 3 alone.
    QTest::newRow("a rectangle covered by two others together")
        << page({area(rect(0, 0, 50, 100)), area(rect(51, 0, 100, 100)), area(rect(20, 20, 80, 80))})
        << QList<Finding>{finding(FindingCode::HiddenArea, 3,
                                  "Area 3 can never be clicked, since areas 1 and 2 cover it "
                                  "together: move it before them or out from under them.")};
    // The polygon's lowest point (300, 349) is 49 from the circle's centre, just within its radius
    // of 50, and its other corners are much nearer.
    QTest::newRow("a circle inside an earlier rectangle, a polygon inside an earlier circle")
        << page({area(rect(0, 0, 100, 100)), area(circle(50, 50, 20)), area(circle(300, 300, 50)),
                 area(polygon({{290, 290}, {310, 290}, {300, 349}}))})
        << QList<Finding>{finding(FindingCode::HiddenArea, 2,
                                  "Area 2 can never be clicked, since area 1 covers it: move it "
                                  "before area 1 or out from under it."),
                          finding(FindingCode::HiddenArea, 4,
                                  "Area 4 can never be clicked, since area 3 covers it: move it "
                                  "before area 3 or out from under it.")};
    // Area 3 surrounds area 2, but those pixels already belong to area 1. Naming area 2 as a cover
    // would send the user to an area that takes no clicks itself.
    QTest::newRow("a hidden area's pixels go to the area over it, not to one under that")
        << page({area(rect(0, 0, 100, 100)), area(rect(10, 10, 20, 20)), area(rect(5, 5, 30, 30))})
        << QList<Finding>{finding(FindingCode::HiddenArea, 2,
                                  "Area 2 can never be clicked, since area 1 covers it: move it "
                                  "before area 1 or out from under it."),
                          finding(FindingCode::HiddenArea, 3,
                                  "Area 3 can never be clicked, since area 1 covers it: move it "
                                  "before area 1 or out from under it.")};
    // The four rectangles leave only column 50 of row 50 free: rows up to 49 and from 51 are
    // taken, and row 50 is taken up to column 49 and from column 51. That pixel is the circle's
    // centre, so a check by sampling or by bounds alone could miss it.
    QTest::newRow("a circle whose one pixel left uncovered keeps it clickable")
        << page({area(rect(0, 0, 100, 49)), area(rect(0, 51, 100, 100)), area(rect(0, 49, 49, 50)),
                 area(rect(51, 49, 100, 50)), area(circle(50, 50, 10))})
        << QList<Finding>{};
    // Area 4 also comes after the default area, but it is reported only as empty, since moving it
    // forward would not make it clickable.
    QTest::newRow("areas after a default area")
        << page({area(rect(0, 0, 9, 9)), restOfPicture(), area(rect(20, 20, 30, 30)),
                 area(circle(200, 200, 0))})
        << QList<Finding>{finding(FindingCode::HiddenArea, 3,
                                  "Area 3 can never be clicked, since it comes after area 2, the "
                                  "default area, which takes every click left: move it before "
                                  "area 2."),
                          finding(FindingCode::EmptyArea, 4,
                                  "Area 4 is a circle of radius 0: give it a radius or delete it.")};
    // The default area is hidden only because the rectangle reaches 639, 479, the picture's last
    // pixel.
    QTest::newRow("a default area under areas that take the whole picture")
        << page({area(rect(0, 0, 639, 479)), restOfPicture()})
        << QList<Finding>{finding(FindingCode::HiddenArea, 2,
                                  "Area 2 can never be clicked, since area 1 covers it: move it "
                                  "before area 1 or out from under it.")};
    // Columns 640 to 700 of area 2 cannot be clicked in any case, so only columns 620 to 639 have
    // to be covered for it to count as hidden. One area can thus have two findings, the one about
    // the picture first.
    QTest::newRow("the part inside the picture of an area hidden under another")
        << page({area(rect(600, 0, 639, 50)), area(rect(620, 10, 700, 20))})
        << QList<Finding>{finding(FindingCode::OutsidePicture, 2,
                                  "Area 2 lies partly outside the 640 x 480 picture: move it onto "
                                  "the picture or make it smaller."),
                          finding(FindingCode::HiddenArea, 2,
                                  "Area 2 can never be clicked, since area 1 covers it: move it "
                                  "before area 1 or out from under it.")};

    AreaEntry typed = area(rect(0, 0, 1, 1));
    // Two of the four coordinates are blank, so this area has no complete rectangle to measure.
    typed.geometry = AreaGeometry::fromCoordinatesText(QStringLiteral("010,020,   ,   "));
    // Size is judged by the numbers and not by pixels: a rectangle from 10 to 10 has no width,
    // although its edge pixels would form a column. The first polygon has three points but only
    // two different ones; the second has four different points, all on the line x = y. Each area
    // gets a single finding.
    QTest::newRow("areas of no size")
        << page({typed, area(rect(10, 10, 10, 50)), area(rect(10, 10, 50, 10)),
                 area(rect(5, 5, 5, 5)), area(circle(10, 10, 0)),
                 area(polygon({{0, 0}, {10, 10}, {0, 0}})),
                 area(polygon({{0, 0}, {10, 10}, {20, 20}, {5, 5}}))})
        << QList<Finding>{
               finding(FindingCode::EmptyArea, 1,
                       "Area 1 has incomplete coordinates: type all four numbers or delete it."),
               finding(FindingCode::EmptyArea, 2,
                       "Area 2 has no width: move its left or its right edge."),
               finding(FindingCode::EmptyArea, 3,
                       "Area 3 has no height: move its top or its bottom edge."),
               finding(FindingCode::EmptyArea, 4,
                       "Area 4 has no width and no height: drag it out to a size or delete it."),
               finding(FindingCode::EmptyArea, 5,
                       "Area 5 is a circle of radius 0: give it a radius or delete it."),
               finding(FindingCode::EmptyArea, 6,
                       "Area 6 is a polygon of fewer than three different points: add points or "
                       "delete it."),
               finding(FindingCode::EmptyArea, 7,
                       "Area 7 is a polygon whose points all lie on one line, so it has no "
                       "inside: move a point off the line or delete it.")};

    // Once its corners are put in order, 50, 50, 10, 10 equals 10, 10, 50, 50. Such a copy is also
    // fully covered, yet it gets the finding on equal areas and not the one on hidden areas.
    QTest::newRow("the same area twice, one with its corners typed in reverse")
        << page({area(rect(10, 10, 50, 50)), area(circle(100, 100, 10)), area(rect(50, 50, 10, 10)),
                 area(circle(100, 100, 10))})
        << QList<Finding>{finding(FindingCode::SameArea, 3,
                                  "Area 3 has the same shape and numbers as area 1, which takes "
                                  "all its clicks: delete it or move it."),
                          finding(FindingCode::SameArea, 4,
                                  "Area 4 has the same shape and numbers as area 2, which takes "
                                  "all its clicks: delete it or move it.")};

    // “_top” is one of the four reserved names and passes, so only the first area is reported.
    QTest::newRow("a frame name starting with an underscore")
        << page({framed(QStringLiteral("_main"), rect(0, 0, 10, 10)),
                 framed(QStringLiteral("_top"), rect(20, 0, 30, 10))})
        << QList<Finding>{finding(FindingCode::FrameName, 1,
                                  "Area 1 opens in the frame “_main”, but a frame name starting "
                                  "with “_” must be _blank, _self, _parent or _top: rename the "
                                  "frame.")};

    const QList<AreaEntry> nameless = {unnamed(restOfPicture())};
    QTest::newRow("the rest of the picture without texts is named by the HTML5 page all the same")
        << page(nameless, PageKind::Html5) << QList<Finding>{};
    QTest::newRow("the classic page has no alt text to miss") << page(nameless) << QList<Finding>{};

    MapCheckInput blank = page({area(rect(0, 0, 9, 9))});
    blank.settings.mapName = QStringLiteral("my map");
    QTest::newRow("a classic map name with a blank")
        << blank
        << QList<Finding>{finding(FindingCode::MapName, 0,
                                  "The map name “my map” holds a blank, which a map name cannot: "
                                  "take the blank out or put “-” in its place.")};
    blank.settings.kind = PageKind::Html5;
    QTest::newRow("an HTML5 page writes the blank as a dash") << blank << QList<Finding>{};
    blank.settings.kind = PageKind::Classic;
    // With the kind set back to classic and the name cleared, blank waits for the row on a map
    // without a name below. The title rows in between use their own input.
    blank.settings.mapName.clear();
    MapCheckInput titled = page({area(rect(0, 0, 9, 9))});
    // The limit is inclusive: 70 characters pass and 71 are reported.
    titled.settings.titleProposal = QString(70, u't');
    QTest::newRow("a title of 70 characters") << titled << QList<Finding>{};
    titled.settings.titleProposal = QString(71, u't');
    QTest::newRow("a longer title is advised on")
        << titled
        << QList<Finding>{finding(FindingCode::LongTitle, 0,
                                  "The page's title has 71 characters, more than the 70 that "
                                  "search results and tabs show: a shorter one is seen whole.")};
    QTest::newRow("a classic map without a name")
        << blank
        << QList<Finding>{finding(FindingCode::MapName, 0,
                                  "The map has no name, so the picture cannot use it: give it a "
                                  "name.")};
    // No name is set here, so the clash is with the default name.
    MapCheckInput clash = page({area(rect(0, 0, 9, 9))});
    clash.otherMapNames = {QStringLiteral("Navigate")};
    QTest::newRow("a map name another map of the page has")
        << clash
        << QList<Finding>{finding(FindingCode::MapName, 0,
                                  "Another map of the page is also named “Navigate”: give this "
                                  "map another name.")};
}

void TestMapCheck::findings()
{
    QFETCH(MapCheckInput, input);
    QFETCH(QList<Finding>, findings);
    // The lists must match in length, order and content, so an extra finding fails a row as surely
    // as a missing one.
    QCOMPARE(checkMap(input).findings, findings);
}

void TestMapCheck::linksNotLookedFor()
{
    // The first four links lead outside the page's folder: by a scheme, by a scheme in capitals
    // after a blank, by another server, and by the site's root. They are counted and not reported.
    // The fifth, room.html, is looked up and found, so the count stays at 4.
    const MapCheck check = checkMap(page({area(rect(0, 0, 9, 9), QStringLiteral("mailto:a@b.c")),
                                          area(rect(10, 0, 19, 9), QStringLiteral(" HTTP://x/")),
                                          area(rect(20, 0, 29, 9), QStringLiteral("//server/x")),
                                          area(rect(30, 0, 39, 9), QStringLiteral("/root.html")),
                                          area(rect(40, 0, 49, 9))}));
    QCOMPARE(check.findings, QList<Finding>{});
    QCOMPARE(check.linksNotLookedFor, 4);
    QCOMPARE(linksNotLookedForSentence(0), QString());
}

void TestMapCheck::unknownPictureSize()
{
    // Against 640 x 480, area 2 would lie wholly outside. A default QSize is invalid, so nothing
    // is said about the picture's edges, while area 2 is still found to be covered by area 1.
    MapCheckInput input = page({area(rect(0, 0, 5000, 5000)), area(rect(4000, 4000, 4500, 4500))});
    input.pictureSize = QSize();
    QCOMPARE(checkMap(input).findings,
             QList<Finding>{finding(FindingCode::HiddenArea, 2,
                                    "Area 2 can never be clicked, since area 1 covers it: move it "
                                    "before area 1 or out from under it.")});
}

// This variant creates a QCoreApplication but no GUI application, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestMapCheck)
#include "tst_mapcheck.moc"

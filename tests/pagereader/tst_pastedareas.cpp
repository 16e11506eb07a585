/*
 * Checks that image map areas can be pasted from text and that text without them is refused.
 * pastedAreas takes the text and a folder and gives back the entries it could read plus a sentence
 * about those it dropped, or throws an Error when it finds no areas. Each data function fills the
 * rows that the test of the same name fetches, and the round trip feeds the output of
 * classicAreaLines back into pastedAreas.
 */
#include "page/classicarea.h"
#include "pagereader/pastedareas.h"
#include "platform/error.h"
#include "typedentry.h"

#include <QTest>

using namespace quillet;

class TestPastedAreas : public QObject {
    Q_OBJECT
private slots:
    void readsAreasWithOrWithoutAMap_data();
    void readsAreasWithOrWithoutAMap();
    void textWithoutAreasIsRefused_data();
    void textWithoutAreasIsRefused();
    void copiedAreasPasteBackTheSame_data();
    void copiedAreasPasteBackTheSame();
    void areasLeftOutAreCounted();
};

void TestPastedAreas::readsAreasWithOrWithoutAMap_data()
{
    QTest::addColumn<QString>("text");

    // The first area mixes upper case, padded numbers and a Target that follows the OnMouseOut
    // value without a blank. Its description exists only inside the writeit call, while the second
    // area names itself through alt and title.
    const QString lines =
        "<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\" HREF=\"home.html\" "
        "OnMouseOver=\"writeit('Home');return true\" OnMouseOut=\"Clear();\"Target=\"Main\">\r\n"
        "<area shape=\"rect\" coords=\"120,10,200,60\" href=\"lake.html\" alt=\"Lake\" "
        "title=\"Lake\">\r\n";
    QTest::newRow("area elements alone, as Copy writes them") << lines;
    QTest::newRow("a map's source") << "<map name=\"m\">\n" + lines + "</map>";
    QTest::newRow("a whole page's source")
        << "<html><body><img src=\"p.gif\" usemap=\"#m\"><map name=\"m\">" + lines
               + "</map></body></html>";
}

void TestPastedAreas::readsAreasWithOrWithoutAMap()
{
    QFETCH(QString, text);
    const QList<AreaEntry> areas = pastedAreas(text, QStringLiteral("/site")).entries;
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(0).answers.description, "Home");
    QCOMPARE(areas.at(0).answers.reference, "home.html");
    QCOMPARE(areas.at(0).answers.frameName, "Main");
    QCOMPARE(areas.at(1).answers.description, "Lake");
    QCOMPARE(areas.at(1).answers.reference, "lake.html");
}

void TestPastedAreas::textWithoutAreasIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain text") << QStringLiteral("Mountain, mountain.html");
    QTest::newRow("a map without areas") << QStringLiteral("<map name=\"m\"></map>");
}

void TestPastedAreas::textWithoutAreasIsRefused()
{
    QFETCH(QString, text);
    try {
        pastedAreas(text, QStringLiteral("/site"));
        // QFAIL leaves the test here, so a call that returns without throwing can't pass
        // unnoticed.
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.message(), QStringLiteral("No image map with areas found in the clipboard"));
    }
}

void TestPastedAreas::copiedAreasPasteBackTheSame_data()
{
    QTest::addColumn<AreaAnswers>("answers");
    QTest::newRow("a link that holds \"<map\"")
        << AreaAnswers{QStringLiteral("Map"), QStringLiteral("a<map.html"), QStringLiteral("#"),
                       QStringLiteral("Map")};
    // If the tags in this description were taken for markup, the search for a map would settle on
    // an empty one and lose the area.
    QTest::newRow("a description that holds a map's tag")
        << AreaAnswers{QStringLiteral("<map name=x></map>"), QStringLiteral("b.html"),
                       QStringLiteral("Main"), QStringLiteral("b")};
}

// What Copy puts on the clipboard comes back from Paste as it was.
void TestPastedAreas::copiedAreasPasteBackTheSame()
{
    QFETCH(AreaAnswers, answers);
    const QList<AreaEntry> copied = {
        test::typedEntry(QStringLiteral("010,010,100,050"), answers, {true, true, false})};

    const QList<AreaEntry> pasted =
        pastedAreas(classicAreaLines(copied), QStringLiteral("/site")).entries;

    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted[0].geometry, copied[0].geometry);
    QCOMPARE(pasted[0].answers.description, answers.description);
    QCOMPARE(pasted[0].answers.reference, answers.reference);
    // The marker # means no frame. The pasted entry may bring it back as an empty optional, so
    // both forms count as equal.
    QCOMPARE(pasted[0].answers.frameName.value_or(QStringLiteral("#")), *answers.frameName);
}

void TestPastedAreas::areasLeftOutAreCounted()
{
    const PastedAreas pasted = pastedAreas(
        QStringLiteral("<area coords=1,2,3,4 href=a.html><area coords=1,2 href=b.html>"
                       "<area shape=circle coords=5,5,-1 href=c.html>"),
        QStringLiteral("/site"));

    // One usable area is enough to avoid the error. The other two are dropped and reported in one
    // sentence, each under its own reason.
    QCOMPARE(pasted.entries.size(), 1);
    QCOMPARE(pasted.leftOut,
             QStringLiteral("1 area without coordinates and 1 area with coordinates beyond "
                            "-32768 to 32767 were left out."));
}

QTEST_APPLESS_MAIN(TestPastedAreas)
#include "tst_pastedareas.moc"

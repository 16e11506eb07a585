/*
 * Checks that pastedAreas turns copied text into area entries whether it holds bare area elements,
 * a map or a whole page. The same two area lines are wrapped in each of these forms, and one set
 * of comparisons runs on them all. A separate test passes text without any area element and
 * expects an Error whose message names the clipboard.
 */
#include "pagereader/pastedareas.h"
#include "platform/error.h"

#include <QTest>

using namespace quillet;

class TestPastedAreas : public QObject {
    Q_OBJECT
private slots:
    void readsAreasWithOrWithoutAMap_data();
    void readsAreasWithOrWithoutAMap();
    void textWithoutAreasIsRefused();
};

void TestPastedAreas::readsAreasWithOrWithoutAMap_data()
{
    QTest::addColumn<QString>("text");

    // The first area has no alt or title, so its description has to come from the argument of
    // writeit, and Target follows a quote without a blank between. The second takes its
    // description from its attributes.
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
    const QList<AreaEntry> areas = pastedAreas(text, QStringLiteral("/site"));
    // The size is compared first because at() must not be called with an index outside the list.
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(0).answers.description, "Home");
    QCOMPARE(areas.at(0).answers.reference, "home.html");
    QCOMPARE(areas.at(0).answers.frameName, "Main");
    QCOMPARE(areas.at(1).answers.description, "Lake");
    QCOMPARE(areas.at(1).answers.reference, "lake.html");
}

void TestPastedAreas::textWithoutAreasIsRefused()
{
    try {
        pastedAreas(QStringLiteral("Mountain, mountain.html"), QStringLiteral("/site"));
        QFAIL("no error");
    } catch (const Error &error) {
        QVERIFY2(error.message().contains(QLatin1String("the clipboard")),
                 qPrintable(error.message()));
    }
}

QTEST_APPLESS_MAIN(TestPastedAreas)
#include "tst_pastedareas.moc"

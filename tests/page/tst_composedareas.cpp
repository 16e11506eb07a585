// The classic lines the window keeps for Generate, against lines composed afresh.

#include "map/mapdocument.h"
#include "page/composedareas.h"
#include "page/pageassembly.h"
#include "typedentry.h"

#include <QTest>

using namespace quillet;
using quillet::test::typedEntry;

namespace {

// All three flags are on and just the coordinates and description vary, so a mix-up between
// entries shows in either of the two.
AreaEntry entry(const QString &coordinates, const QString &description)
{
    return typedEntry(coordinates, {description, "a.html", "Main", "A"}, {true, true, true});
}

} // namespace

class TestComposedAreas : public QObject {
    Q_OBJECT
private slots:
    void followEveryChangeOfTheDocument();
    void theHeadNamesUtf8OnlyForTextThePageShows_data();
    void theHeadNamesUtf8OnlyForTextThePageShows();
};

// The test never tells the kept lines about a change. They must follow the document by themselves,
// and each check compares them with lines composed from scratch.
void TestComposedAreas::followEveryChangeOfTheDocument()
{
    MapDocument document;
    document.addEntry(entry("010,010,100,050", "One"));
    // Declared after the document, so it is destroyed before the document it was made from.
    ComposedAreas composed(document); // made after the first entry, as it may be
    // QCOMPARE returns from the lambda alone, so a mismatch is recorded as a failure while the
    // remaining steps still run.
    const auto check = [&] { QCOMPARE(composed.areas(), classicAreasOf(document.entries())); };

    document.addEntry(entry("   ,   ,   ,   ", "Café"));
    check();
    document.addEntry(entry("020,020,200,100", "Three"));
    // No check comes between the add and this move, so two changes in a row have to be picked up.
    document.moveEntry(0, AreaGeometry({5, 5, 50, 50}), MapDocument::Gesture::Drag);
    check();
    document.deleteEntry(1);
    check();
    document.load({entry("001,001,002,002", "Loaded")}, {}, {}, "page.html");
    check();
    // Undoing runs back past the load and past the entry that was there before the kept lines were
    // made, which is why no areas remain at the end.
    while (document.undoStack().canUndo()) {
        document.undoStack().undo();
        check();
    }
    QCOMPARE(composed.areas().size(), 0);
    // Setting the index to the count redoes all steps in a single call, with one check at the end.
    document.undoStack().setIndex(document.undoStack().count());
    check();
}

void TestComposedAreas::theHeadNamesUtf8OnlyForTextThePageShows_data()
{
    QTest::addColumn<bool>("showText");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<bool>("namesUtf8");

    QTest::newRow("ASCII alone") << true << "Home" << false;
    QTest::newRow("a link text outside ASCII, shown") << true << "Café" << true;
    // The text is in the entry but not on the page, so it must not affect the head.
    QTest::newRow("a link text outside ASCII, not shown") << false << "Café" << false;
}

void TestComposedAreas::theHeadNamesUtf8OnlyForTextThePageShows()
{
    QFETCH(bool, showText);
    QFETCH(QString, linkText);
    QFETCH(bool, namesUtf8);

    PageInput input;
    input.showText = showText;
    input.entries = {typedEntry("010,010,100,050", {std::nullopt, "a.html", std::nullopt, linkText},
                                {false, false, true})};
    const QStringList page = assemblePage(input, {"Plan", false});
    QCOMPARE(page.value(1).contains("charset=utf-8"), namesUtf8);
    // QStringList::contains matches a whole line, so the link must stand alone with nothing before
    // or after it.
    QCOMPARE(page.contains("<A HREF=\"a.html\">[" + linkText + "]</A>"), showText);
}

QTEST_GUILESS_MAIN(TestComposedAreas)
#include "tst_composedareas.moc"

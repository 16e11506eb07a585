// The page lines the window keeps for Generate, of both kinds, against lines composed
// afresh.

#include "map/mapdocument.h"
#include "page/composedareas.h"
#include "page/html5page.h"
#include "page/pageassembly.h"
#include "typedentry.h"

#include <QTest>

using namespace quillet;
using quillet::test::typedEntry;

namespace {

AreaEntry entry(const QString &coordinates, const QString &description)
{
    return typedEntry(coordinates, {description, "a.html", "Main", "A"}, {true, true, true});
}

} // namespace

// Both tests read page lines back after a change: the first compares the kept lines with fresh
// ones, the second looks at a page put together by assemblePage.
class TestComposedAreas : public QObject {
    Q_OBJECT
private slots:
    void followEveryChangeOfTheDocument();
    void theHeadNamesUtf8OnlyForTextThePageShows_data();
    void theHeadNamesUtf8OnlyForTextThePageShows();
};

void TestComposedAreas::followEveryChangeOfTheDocument()
{
    MapDocument document;
    document.addEntry(entry("010,010,100,050", "One"));
    ComposedAreas composed(document); // made after the first entry, as it may be
    // The lambdas capture by reference and so compare the document as it stands at the call.
    // QCOMPARE returns from the lambda alone, so the test goes on after a failure.
    const auto checkClassic = [&] {
        QCOMPARE(composed.classicAreas(), classicAreasOf(document.entries()));
    };
    const auto checkHtml5 = [&] {
        QCOMPARE(composed.html5Areas(), html5AreasOf(document.entries()));
    };
    const auto check = [&] {
        checkClassic();
        checkHtml5();
    };

    // Each kind follows the changes made while only the other was asked for.
    document.addEntry(entry("   ,   ,   ,   ", "Café"));
    checkHtml5();
    document.addEntry(entry("030,030,300,150", "Four"));
    document.moveEntry(1, AreaGeometry({6, 6, 60, 60}), MapDocument::Gesture::Drag);
    // The classic lines are first asked for here, and have to take in two additions and a move at
    // once.
    checkClassic();
    document.undoStack().undo();
    document.undoStack().undo();
    // The HTML5 lines were last read before the third entry, the move and both undos.
    check();
    document.addEntry(entry("020,020,200,100", "Three"));
    document.moveEntry(0, AreaGeometry({5, 5, 50, 50}), MapDocument::Gesture::Drag);
    check();
    document.deleteEntry(1);
    check();
    document.load({entry("001,001,002,002", "Loaded")}, {}, {}, "page.html");
    check();
    // Checking after each single undo shows at which step the kept lines part from the document.
    while (document.undoStack().canUndo()) {
        document.undoStack().undo();
        check();
    }
    // The sizes are checked on their own because check only shows that both sides agree. Undoing
    // everything has to take the loaded entry away too.
    QCOMPARE(composed.classicAreas().size(), 0);
    QCOMPARE(composed.html5Areas().size(), 0);
    // Redoes the whole stack in one call, with no read between the steps.
    document.undoStack().setIndex(document.undoStack().count());
    check();
}

void TestComposedAreas::theHeadNamesUtf8OnlyForTextThePageShows_data()
{
    QTest::addColumn<bool>("showText");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<bool>("namesUtf8");

    QTest::newRow("ASCII alone") << true << "Home" << false;
    // This row and the next share the link text and differ only in showText, so what counts is the
    // text written to the page, not the text in the input.
    QTest::newRow("a link text outside ASCII, shown") << true << "Café" << true;
    QTest::newRow("a link text outside ASCII, not shown") << false << "Café" << false;
}

void TestComposedAreas::theHeadNamesUtf8OnlyForTextThePageShows()
{
    QFETCH(bool, showText);
    QFETCH(QString, linkText);
    QFETCH(bool, namesUtf8);

    PageInput input;
    input.showText = showText;
    // Title and reference are ASCII and there is no description or frame, which leaves the link
    // text as the one possible cause.
    input.entries = {typedEntry("010,010,100,050", {std::nullopt, "a.html", std::nullopt, linkText},
                                {false, false, true})};
    const QStringList page = assemblePage(input, {"Plan", false});
    QCOMPARE(page.value(1).contains("charset=utf-8"), namesUtf8);
    QCOMPARE(page.contains("<A HREF=\"a.html\">[" + linkText + "]</A>"), showText);
}

QTEST_GUILESS_MAIN(TestComposedAreas)
#include "tst_composedareas.moc"

// The commands on several areas at once: their order, moving and deleting a selection,
// duplicates, copies through the clipboard, and the page's commands in the picture window.

#include "areawindow.h"
#include "platform/translations.h"
#include "testfiles.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

using namespace quillet;
using namespace quillet::test;

namespace {

// Three areas made by the prompts: A, B and C from left to right.
struct ThreeAreas : AreaWindow {
    ThreeAreas()
    {
        add("010,010,049,049", {"A", "a.html", "A"});
        add("060,010,099,049", {"B", "b.html", "B"});
        add("110,010,149,049", {"C", "c.html", "C"});
    }

    // The areas by their status-bar text, in list order.
    QString order()
    {
        QString letters;
        for (const AreaEntry &entry : frm.document().entries())
            letters += entry.answers.description.value_or("?");
        return letters;
    }
    int steps() { return frm.document().undoStack().count(); }
};

// The letters of the areas in the order a page's map lists them.
QString pageOrder(const QString &page)
{
    QString letters;
    const QRegularExpression handler(R"(writeit\('(\w)'\))");
    for (const QRegularExpressionMatch &match : handler.globalMatch(page))
        letters += match.captured(1);
    return letters;
}

// Opens file URLs for the test instead of the desktop's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestAreaCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installTranslations();
    }
    void orderKeysMoveTheSelectedAreasAndThePageFollows();
    void aSelectionMovesAndGoesAsOneStep();
    void duplicateCopiesTheAnswersALittleAside();
    void duplicateMovesCirclesAndPolygonsToo();
    void areasCopiedFromOneMapArePastedIntoAnother();
    void aPagesMapSourceIsPastedAsItsAreas();
    void aDeepPasteLeavesTheWindowAnswering();
    void thePictureWindowGeneratesSaysWhereAndOpensThePage();
};

void TestAreaCommands::orderKeysMoveTheSelectedAreasAndThePageFollows()
{
    ThreeAreas w;
    const int steps = w.steps();
    w.select({2});
    ui(w.frm).Navig->setFocus();
    const auto press = [&](int key) {
        QTest::keyClick(ui(w.frm).Navig, Qt::Key(key), Qt::ControlModifier);
    };
    press(Qt::Key_Up);
    QCOMPARE(w.order(), "ACB");
    QCOMPARE(w.selectedRows(), QList<int>{1}); // the area stays selected where it went
    press(Qt::Key_Home);
    QCOMPARE(w.order(), "CAB");
    press(Qt::Key_End);
    QCOMPARE(w.order(), "ABC");
    w.select({0, 1});
    press(Qt::Key_Down);
    QCOMPARE(w.order(), "CAB");
    QCOMPARE(w.selectedRows(), (QList<int>{1, 2}));
    QCOMPARE(w.steps(), steps + 4);
    QCOMPARE(w.frm.document().undoStack().undoText(), "Move 2 areas down");
    QCOMPARE(pageOrder(w.generate("page.html")), "CAB");

    // The picture window's Area menu holds the same commands and keys; the numbers on
    // the picture follow.
    w.picture().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.picture()));
    w.click({20, 20}); // A, second in the list
    QTest::keyClick(&w.canvas(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w.order(), "ACB");
    w.frm.document().undoStack().undo();
    QCOMPARE(w.order(), "CAB");
}

void TestAreaCommands::aSelectionMovesAndGoesAsOneStep()
{
    ThreeAreas w;
    w.picture().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.picture()));
    w.click({20, 20});
    w.click({130, 20}, Qt::ShiftModifier);
    QCOMPARE(w.selectedRows(), (QList<int>{0, 2}));
    const int steps = w.steps();
    w.drag({20, 20}, {40, 60});
    QCOMPARE(*w.frm.document().at(0).geometry.rect(), (AreaRect{30, 50, 69, 89}));
    QCOMPARE(*w.frm.document().at(2).geometry.rect(), (AreaRect{130, 50, 169, 89}));
    QCOMPARE(*w.frm.document().at(1).geometry.rect(), (AreaRect{60, 10, 99, 49}));
    QCOMPARE(w.steps(), steps + 1);
    QTest::keyClick(&w.canvas(), Qt::Key_Delete);
    QCOMPARE(w.order(), "B");
    QCOMPARE(w.steps(), steps + 2);
    w.frm.document().undoStack().undo();
    w.frm.document().undoStack().undo();
    QCOMPARE(w.order(), "ABC");
    QCOMPARE(*w.frm.document().at(0).geometry.rect(), (AreaRect{10, 10, 49, 49}));
}

void TestAreaCommands::duplicateCopiesTheAnswersALittleAside()
{
    ThreeAreas w;
    w.add("370,270,399,299", {"D", "d.html", "D"}); // in the picture's corner
    w.picture();
    w.select({0, 3});
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.order(), "ABCDAD");
    QCOMPARE(w.selectedRows(), (QList<int>{4, 5}));
    const AreaEntry &copy = w.frm.document().at(4);
    QCOMPARE(copy.answers, w.frm.document().at(0).answers);
    QCOMPARE(*copy.geometry.rect(), (AreaRect{20, 20, 59, 59}));
    // Within the picture: the copy of the corner area stays where it is.
    QCOMPARE(*w.frm.document().at(5).geometry.rect(), (AreaRect{370, 270, 399, 299}));
    QCOMPARE(w.frm.document().undoStack().undoText(), "Duplicate 2 areas");
    w.frm.document().undoStack().undo();
    QCOMPARE(w.order(), "ABCD");
}

void TestAreaCommands::duplicateMovesCirclesAndPolygonsToo()
{
    ThreeAreas w;
    AreaEntry circle = w.frm.document().at(0);
    circle.geometry = AreaGeometry(AreaShape(AreaCircle{{200, 100}, 30}));
    AreaEntry polygon = circle;
    polygon.geometry = AreaGeometry(AreaShape(AreaPolygon{{{250, 150}, {300, 150}, {275, 190}}}));
    w.frm.document().addEntry(circle);
    w.frm.document().addEntry(polygon);
    w.picture();
    w.select({3, 4});
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.frm.document().count(), 7);
    QCOMPARE(*w.frm.document().at(5).geometry.shape(), AreaShape(AreaCircle{{210, 110}, 30}));
    QCOMPARE(*w.frm.document().at(6).geometry.shape(),
             AreaShape(AreaPolygon{{{260, 160}, {310, 160}, {285, 200}}}));
}

void TestAreaCommands::areasCopiedFromOneMapArePastedIntoAnother()
{
    ThreeAreas from;
    AreaWindow into;
    into.add("300,200,350,250", {"Z", "z.html", "Z"});
    from.select({0, 2});
    from.action("copy")->trigger();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    QCOMPARE(data->text(), data->html()); // a text editor takes the same AREA lines
    QCOMPARE(data->text(), from.areaLines().at(0) + "\r\n" + from.areaLines().at(2) + "\r\n");

    into.select({});
    into.action("paste")->trigger();
    QTRY_COMPARE(into.areaLines(),
             (QStringList{"<AREA SHAPE=\"RECT\" COORDS=\"300,200,350,250\" HREF=\"z.html\" "
                          "OnMouseOver=\"writeit('Z');return true\" OnMouseOut=\"Clear();\">",
                          from.areaLines().at(0), from.areaLines().at(2)}));
    QCOMPARE(into.selectedRows(), (QList<int>{1, 2}));
    QCOMPARE(into.frm.document().undoStack().undoText(), "Paste 2 areas");

    // Cut takes them out of the first map, as one step.
    from.select({0, 2});
    from.action("cut")->trigger();
    QCOMPARE(from.areaLines().size(), 1);
    QCOMPARE(from.frm.document().undoStack().undoText(), "Cut 2 areas");
}

void TestAreaCommands::aPagesMapSourceIsPastedAsItsAreas()
{
    ThreeAreas from;
    const QString page = from.generate("page.html");
    const qsizetype start = page.indexOf("<MAP");
    QVERIFY(start >= 0);
    QApplication::clipboard()->setText(page.mid(start, page.indexOf("</MAP>") + 6 - start));

    AreaWindow into;
    into.action("paste")->trigger();
    QTRY_COMPARE(into.areaLines(), from.areaLines());

    // Text with no areas in it is said so, and nothing is added.
    QApplication::clipboard()->setText("Mountain, mountain.html");
    const qsizetype asked = into.dialogs.asked().size();
    into.action("paste")->trigger();
    QTRY_COMPARE(into.dialogs.asked().size(), asked + 1);
    QCOMPARE(into.areaLines().size(), 3);
    QCOMPARE(into.dialogs.asked().last().kind, Question::Kind::Error);
}

// The clipboard is read off the window's thread, as Load reads a page: a page nested too
// deep to be read whole leaves the window answering until its area comes in.
void TestAreaCommands::aDeepPasteLeavesTheWindowAnswering()
{
    QApplication::clipboard()->setText(
        QString("<div/>").repeated(100000)
        + "<map name=\"m\"><area coords=\"10,10,50,50\" href=\"deep.html\"></map>");
    AreaWindow into;
    into.action("paste")->trigger();
    QVERIFY(into.areaLines().isEmpty()); // nothing read on the window's thread

    bool answered = false;
    QTimer::singleShot(0, &into.frm, [&answered] { answered = true; });
    QTRY_VERIFY(answered);
    QTRY_COMPARE(into.areaLines().size(), 1);
    QVERIFY(into.areaLines().at(0).contains("HREF=\"deep.html\""));
}

void TestAreaCommands::thePictureWindowGeneratesSaysWhereAndOpensThePage()
{
    ThreeAreas w;
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler("file", &browser, "open");
    PictureWindow &picture = w.picture();
    QAction *open = w.action("openInBrowser");
    QVERIFY(!open->isEnabled()); // no page written yet
    ui(w.frm).filename1->setText(w.dir.filePath("page.html"));
    // Two of the three links lead to files that are there; the count of problems ends the
    // sentence.
    test::writeFile(w.dir.filePath("a.html"), "a");
    test::writeFile(w.dir.filePath("b.html"), "b");
    w.dialogs.accept().no();
    w.action("generate")->trigger();
    const QString path = QDir::toNativeSeparators(w.dir.filePath("page.html"));
    QCOMPARE(picture.statusBar()->currentMessage(),
             "Page written to " + path + ", 3 areas, 1 problem");
    QVERIFY(open->isEnabled());
    picture.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&picture));
    QTest::keyClick(&w.canvas(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(w.dir.filePath("page.html"))});
    QDesktopServices::unsetUrlHandler("file");

    // With no browser to start, as the tests' platform has none, the status bar says so and
    // where the page is.
    QTest::keyClick(&w.canvas(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(picture.statusBar()->currentMessage(),
             "No browser could be started: open the page " + path + " by hand.");

    // The File menu holds the map's commands before Close.
    QMenu *file = picture.menuBar()->actions().first()->menu();
    QStringList items;
    for (QAction *action : file->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"&Load from file...", "&Generate HTML-file",
                                 "&Open the page in the browser", "", "&Close"}));
}

QTEST_MAIN(TestAreaCommands)
#include "tst_areacommands.moc"

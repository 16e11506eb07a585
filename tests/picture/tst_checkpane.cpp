/*
 * Changes a map through the window's fixture and reads what the Check pane and the status bar's
 * button make of it. Changes are gathered before they are checked, and asking the pane for
 * problemCount() brings the check up to date, so the tests call it before they look at the list or
 * the button. Each test function works on a window of its own, made in init() and destroyed in
 * cleanup().
 */
#include "windowfixture.h"

#include "picture/checkpane.h"
#include "platform/translations.h"

#include <QAction>
#include <QDockWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>

using namespace quillet;

// The Check pane of the picture window over a map whose page and picture are in the
// fixture's folder.
class TestCheckPane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theListFollowsTheMap();
    void aDragIsCheckedOnceItsStepsAreGathered();
    void aDoubleClickShowsTheArea();
    void theStatusBarCountsAndShowsThePane();
    void f8ShowsAndHidesThePane();

private:
    QStringList findings();
    CheckPane &pane() { return *m_window->window.findChild<CheckPane *>(); }
    QToolButton &count() { return *m_window->window.findChild<QToolButton *>(QStringLiteral("problems")); }

    std::unique_ptr<WindowFixture> m_window;
};

// Runs once, before the first init(), so the translations are in place when the windows are built.
void TestCheckPane::initTestCase()
{
    installTranslations();
}

void TestCheckPane::init()
{
    m_window = std::make_unique<WindowFixture>(QSize(400, 300));
}

void TestCheckPane::cleanup()
{
    m_window.reset();
}

// The list's lines as shown, read after any waiting check has been done.
QStringList TestCheckPane::findings()
{
    // Called for its effect only: without it the list could still show the map as it was before
    // the last change.
    pane().problemCount();
    QStringList lines;
    const auto *list = pane().findChild<QListWidget *>();
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void TestCheckPane::theListFollowsTheMap()
{
    QCOMPARE(findings(), QStringList{});
    // The second area lies wholly within the first, and the earlier area gets the click, so area 2
    // is the one reported.
    m_window->addArea(QStringLiteral("010,010,100,100"));
    m_window->addArea(QStringLiteral("020,020,050,050"));
    QCOMPARE(findings(),
             QStringList{QStringLiteral("Area 2 can never be clicked, since area 1 covers it: move "
                                        "it before area 1 or out from under it.")});
    // This takes back the second area alone; the next one added becomes area 2 in its place,
    // reaching to x 420 on a picture 400 wide.
    m_window->document.undoStack().undo();
    QCOMPARE(findings(), QStringList{});
    m_window->addArea(QStringLiteral("390,010,420,020"));
    QCOMPARE(findings(),
             QStringList{QStringLiteral("Area 2 lies partly outside the 400 x 300 picture: move "
                                        "it onto the picture or make it smaller.")});
}

void TestCheckPane::aDragIsCheckedOnceItsStepsAreGathered()
{
    QSignalSpy checked(&pane(), &CheckPane::problemsChanged);
    const int row = m_window->addArea(QStringLiteral("010,010,040,040"));
    m_window->select(row);
    const QPoint from = m_window->viewOfPixel(20, 20);
    m_window->press(from);
    // Thirty moves of one pixel at actual size shift the area by 30 each way: 10 becomes 40 and 40
    // becomes 70.
    for (int step = 1; step <= 30; ++step)
        m_window->moveTo(from + QPoint(step, step));
    m_window->release(from + QPoint(30, 30));
    QCOMPARE(m_window->document.at(row).geometry.coordinatesText(), QStringLiteral("040,040,070,070"));
    QVERIFY2(checked.isEmpty(), "nothing is checked before the gathered changes are");
    QCOMPARE(pane().problemCount(), 0);
    // Adding the area and all the drag's steps led to a single check, which is announced even
    // though the count is still 0.
    QCOMPARE(checked.size(), 1);
}

void TestCheckPane::aDoubleClickShowsTheArea()
{
    m_window->addArea(QStringLiteral("010,010,100,100"));
    m_window->addArea(QStringLiteral("020,020,050,050"));
    // The first row is selected beforehand, so row 1 can only become selected through the
    // double-click.
    m_window->select(0);
    auto *list = pane().findChild<QListWidget *>();
    pane().show();
    QCOMPARE(pane().problemCount(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    // visualItemRect() gives viewport coordinates, which is why the clicks go to the list's
    // viewport and not to the list.
    const QPoint line = list->visualItemRect(list->item(0)).center();
    // A double-click as the system sends it: a click, then the second press as a double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    QCOMPARE(m_window->selectedRows(), QList<int>{1});
}

void TestCheckPane::theStatusBarCountsAndShowsThePane()
{
    QCOMPARE(pane().problemCount(), 0);
    QVERIFY(!count().isVisible());
    m_window->addArea(QStringLiteral("010,010,100,100"));
    // Two equal areas make one problem, not two: only the later one is covered.
    m_window->addArea(QStringLiteral("010,010,100,100"));
    QCOMPARE(pane().problemCount(), 1);
    QCOMPARE(count().text(), QStringLiteral("1 problem"));
    // This area is wholly outside the 400 x 300 picture and adds a second problem, which also
    // turns the button's text into the plural.
    m_window->addArea(QStringLiteral("500,500,600,600"));
    QCOMPARE(pane().problemCount(), 2);
    QCOMPARE(count().text(), QStringLiteral("2 problems"));
    QVERIFY(count().isVisible());
    QVERIFY(!pane().isVisible());
    QTest::mouseClick(&count(), Qt::LeftButton);
    QVERIFY(pane().isVisible());
}

void TestCheckPane::f8ShowsAndHidesThePane()
{
    m_window->window.activateWindow();
    // A shortcut is only delivered to an active window, so the key has to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&m_window->window));
    QVERIFY(!pane().isVisible());
    QTest::keyClick(&m_window->window, Qt::Key_F8);
    QVERIFY(pane().isVisible());
    QTest::keyClick(&m_window->window, Qt::Key_F8);
    QVERIFY(!pane().isVisible());
}

QTEST_MAIN(TestCheckPane)
#include "tst_checkpane.moc"

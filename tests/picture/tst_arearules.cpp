/*
 * Checks the rules for picking areas and placing a dialog as plain functions, with no window or
 * canvas. Rows of values go in, one function in quillet is called, and its result is compared with
 * the row's last column. Areas are named by their index in the list, where an entry without an
 * area keeps its place as std::nullopt. The slots have the same names as the functions they test,
 * so the calls are written with quillet::, as the bare name would find the slot.
 */
#include "picture/areaselection.h"
#include "picture/dialogplacement.h"

#include <QTest>

using namespace quillet;

using Areas = QList<std::optional<AreaShape>>;
using Rows = QList<int>;
using Rects = QList<QRect>;
// Lets an optional index be a test column, its empty value standing for no area.
Q_DECLARE_METATYPE(std::optional<int>)

class TestAreaRules : public QObject {
    Q_OBJECT
private slots:
    void selectionAfterClick_data();
    void selectionAfterClick();
    void areasWithin_data();
    void areasWithin();
    void firstAreaOver_data();
    void firstAreaOver();
    void dialogBeside_data();
    void dialogBeside();
};

void TestAreaRules::selectionAfterClick_data()
{
    QTest::addColumn<Rows>("before");
    QTest::addColumn<std::optional<int>>("clicked");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Rows>("after");

    const Qt::KeyboardModifiers none;
    const std::optional<int> empty;
    // With 0 and 2 selected, a plain click on 1 replaces the selection, but one on 2 leaves it,
    // since the press may begin a drag of both areas.
    QTest::newRow("a click selects the area alone") << Rows{0, 2} << std::optional(1) << none
                                                    << Rows{1};
    QTest::newRow("a click on a selected area keeps the others for a drag")
        << Rows{0, 2} << std::optional(2) << none << Rows{0, 2};
    QTest::newRow("a click on an empty place keeps the selection")
        << Rows{0, 2} << empty << none << Rows{0, 2};
    QTest::newRow("shift adds the area, in list order")
        << Rows{3} << std::optional(1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Rows{1, 3};
    QTest::newRow("shift on a selected area keeps it")
        << Rows{1, 3} << std::optional(3) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << Rows{1, 3};
    QTest::newRow("ctrl adds an area not selected")
        << Rows{3} << std::optional(0) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Rows{0, 3};
    QTest::newRow("ctrl takes a selected area out")
        << Rows{0, 3} << std::optional(3) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Rows{0};
    QTest::newRow("ctrl on the only selected area leaves none")
        << Rows{3} << std::optional(3) << Qt::KeyboardModifiers(Qt::ControlModifier) << Rows{};
}

void TestAreaRules::selectionAfterClick()
{
    QFETCH(Rows, before);
    QFETCH(std::optional<int>, clicked);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Rows, after);
    QCOMPARE(quillet::selectionAfterClick(before, clicked, modifiers), after);
}

void TestAreaRules::areasWithin_data()
{
    QTest::addColumn<QRect>("band");
    QTest::addColumn<Rows>("rows");

    // Band corners are pixels, included, as an area's are.
    QTest::newRow("a band round two areas takes both")
        << QRect(QPoint(0, 0), QPoint(60, 30)) << Rows{0, 1};
    // The band ends at column 39, inside the second area, which runs from 30 to 50. Overlap is not
    // enough: an area has to lie wholly within the band.
    QTest::newRow("an area the band only touches stays out")
        << QRect(QPoint(0, 0), QPoint(39, 30)) << Rows{0};
    QTest::newRow("a band ending on an area's last pixel takes it")
        << QRect(QPoint(10, 10), QPoint(20, 20)) << Rows{0};
    // The band's last column is 19 and the area's is 20.
    QTest::newRow("a band one pixel short leaves it out")
        << QRect(QPoint(10, 10), QPoint(19, 20)) << Rows{};
}

void TestAreaRules::areasWithin()
{
    QFETCH(QRect, band);
    QFETCH(Rows, rows);
    // The empty entry stands between areas so that leaving it out must not shift the rows after
    // it.
    const Areas areas = {AreaRect{10, 10, 20, 20}, AreaRect{30, 5, 50, 25}, std::nullopt,
                         AreaRect{100, 100, 120, 120}};
    QCOMPARE(quillet::areasWithin(areas, band), rows);
}

// Earlier entries lie over later ones, so the answer is the lowest earlier index that shares a
// pixel. Entry 0 is under none although 1 and 3 both overlap it.
void TestAreaRules::firstAreaOver_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<std::optional<int>>("over");

    QTest::newRow("the first area lies under none") << 0 << std::optional<int>();
    // Area 0 ends at pixel 20,20, where area 1 begins.
    QTest::newRow("one sharing only a corner pixel lies under it") << 1 << std::optional(0);
    QTest::newRow("the first of two earlier ones is named") << 3 << std::optional(0);
    QTest::newRow("an area apart from the others lies under none") << 4 << std::optional<int>();
    QTest::newRow("an entry without an area lies under none") << 2 << std::optional<int>();
    // The circle's centre 42,11 is two pixels below the rectangle's last row, 9, and its radius is
    // 4.
    QTest::newRow("a circle in a rectangle's corner lies under it") << 5 << std::optional(4);
    // The rectangle's nearest corner, 60,9, is 10 across and 10 up from the centre 70,19. The
    // squares add up to 200, more than 144, the square of the radius 12.
    QTest::newRow("a circle only its bounds put over another lies under none")
        << 6 << std::optional<int>();
}

void TestAreaRules::firstAreaOver()
{
    QFETCH(int, index);
    QFETCH(std::optional<int>, over);
    const Areas areas = {AreaRect{10, 10, 20, 20}, AreaRect{20, 20, 40, 40}, std::nullopt,
                         AreaRect{15, 15, 30, 30}, AreaRect{41, 0, 60, 9},
                         AreaCircle{{42, 11}, 4},
                         // Its bounds reach the rectangle of 4 at 60,9; the circle itself not.
                         AreaCircle{{70, 19}, 12}};
    QCOMPARE(quillet::firstAreaOver(areas, index), over);
}

void TestAreaRules::dialogBeside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<Rects>("keepClear");
    QTest::addColumn<QPoint>("place");

    const QRect area(500, 200, 100, 80);
    const QRect line(10, 300, 200, 13);
    // The window ends at 100 + 600 = 700, and a dialog 300 wide then ends at 1000 of the screen's
    // 1600.
    QTest::newRow("right of the window where the screen has room")
        << QRect(100, 100, 600, 500) << Rects{area, line} << QPoint(700, 100);
    QTest::newRow("left of a window at the screen's right edge")
        << QRect(1000, 100, 600, 500) << Rects{QRect(1400, 200, 50, 50), line}
        << QPoint(700, 100);
    // On the left the dialog would take columns 700 to 999 and rows 100 to 499, over the line at
    // 800,150. Below, it starts at 100 + 400 = 500 and ends at 900, still on the screen.
    QTest::newRow("left of the window would cover the list line, so below it")
        << QRect(1000, 100, 600, 400) << Rects{QRect(1400, 200, 50, 50), QRect(800, 150, 200, 13)}
        << QPoint(1000, 500);
    QTest::newRow("a window filling the screen: at its right edge, clear of the area")
        << QRect(0, 0, 1600, 1000) << Rects{QRect(200, 300, 100, 100)} << QPoint(1300, 0);
    // At the right edge the dialog would start at 1300 and cover the area, which starts at 1400
    // and ends above the dialog's foot.
    QTest::newRow("an area at the right edge of a full screen: at the left edge")
        << QRect(0, 0, 1600, 1000) << Rects{QRect(1400, 300, 200, 100)} << QPoint(0, 0);
    // The area spans columns 250 to 1349, so it reaches into the dialog's place at either edge.
    // Directly below it, at 250,350, the dialog ends at row 750 and stays right of the list line,
    // which ends before column 200.
    QTest::newRow("no edge of a full screen is clear: beside the area")
        << QRect(0, 0, 1600, 1000)
        << Rects{QRect(250, 0, 1100, 350), QRect(0, 600, 200, 13)} << QPoint(250, 350);
}

void TestAreaRules::dialogBeside()
{
    QFETCH(QRect, frame);
    QFETCH(Rects, keepClear);
    QFETCH(QPoint, place);
    const QSize dialog(300, 400);
    const QRect screen(0, 0, 1600, 1000);
    const QPoint at = quillet::dialogBeside(dialog, frame, keepClear, screen);
    QCOMPARE(at, place);
    // Holds for each row, whatever place was chosen: the dialog is never partly off the screen.
    QVERIFY(screen.contains(QRect(at, dialog)));
}

QTEST_APPLESS_MAIN(TestAreaRules)
#include "tst_arearules.moc"

/*
 * Drives TColorGrid, a grid of sixteen colour cells, by mouse, keyboard and accessibility calls,
 * and compares it with pixels and cell numbers worked out here. Cells count row by row, eight to a
 * row, so cell 9 is the second of the lower row. A pick comes out as the colorPicked signal, and
 * the mark moves when setRoleColors hands the colours back; Fixture closes that loop, while a test
 * with a bare grid leaves it open. The palette set in initTestCase has to be in place before a
 * grid is painted, since expectedGrid draws with the same colours.
 */
#include "colours/colorgrid.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"

#include "platform/gridcolors.h"
#include "pixels.h"
#include "testwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <array>

using namespace quillet;
using namespace quillet::test;

namespace {

// Pinned system colours, none of them a grid colour, so a pixel tells what painted it.
constexpr QRgb kFace = qRgb(0xD4, 0xD0, 0xC8);
// The two rim colours reach the grid as the palette's Dark and Light roles, so the expected and
// the painted rims agree only while initTestCase sets both.
constexpr QRgb kShadow = qRgb(0x6A, 0x6A, 0x6A);
constexpr QRgb kHighlight = qRgb(0xF4, 0xF4, 0xF4);

// The cells' colours in index order, as red, green and blue.
constexpr std::array<QRgb, 16> kCells = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
    qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
    qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80),
    qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF),
    qRgb(0xFF, 0xFF, 0xFF),
};

// The column is the remainder by 8 and the row the quotient, so cell 9 gives column 1, row 1 and
// the point (28, 36). The point is in the grid's own coordinates; a test that presses through the
// window has to map it first, as Fixture::at does.
QPoint cellCentre(int cell)
{
    return QPoint(19 * (cell % 8) + 9, 24 * (cell / 8) + 12);
}

// The whole box of a cell with its gap, so neighbouring boxes touch: cell 15 starts at (133, 24)
// and ends at the grid's far corner.
QRect gridCellRectOf(int cell)
{
    return QRect(19 * (cell % 8), 24 * (cell / 8), 19, 24);
}

// The grid as it should look: each 19 x 24 cell a one-pixel gap in the face colour, a
// sunken rim (shadow top and left, highlight bottom and right) and 15 x 20 pixels of its
// colour; the foreground cell's colour carries "FG" (or the text given) in the mark colour,
// centred.
QImage expectedGrid(int foreground, QRgb mark, const QFont &font,
                    const QString &text = QStringLiteral("FG"))
{
    // The image needs no fill first, because the cells cover it completely: 8 x 19 is 152 and 2 x
    // 24 is 48.
    QImage image(152, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < 16; ++i) {
        const int x = 19 * (i % 8), y = 24 * (i / 8);
        painter.fillRect(x, y, 19, 24, QColor(kFace));
        painter.fillRect(x + 1, y + 1, 17, 1, QColor(kShadow));
        painter.fillRect(x + 1, y + 1, 1, 22, QColor(kShadow));
        // The highlight is drawn after the shadow, so it wins the two corners they share, bottom
        // left and top right. Swapping the order would change those pixels.
        painter.fillRect(x + 1, y + 22, 17, 1, QColor(kHighlight));
        painter.fillRect(x + 17, y + 1, 1, 22, QColor(kHighlight));
        painter.fillRect(x + 2, y + 2, 15, 20, QColor(kCells[size_t(i)]));
    }
    // The colour field of the marked cell, which for cell 9 starts at (21, 26). The text is
    // clipped to it, so a wide font cannot spill onto the rim or the next cell.
    const QRect inside(19 * (foreground % 8) + 2, 24 * (foreground / 8) + 2, 15, 20);
    painter.setClipRect(inside);
    painter.setFont(font);
    painter.setPen(QColor(mark));
    painter.drawText(inside, Qt::AlignCenter, text);
    return image;
}

// Turns a reported colour into its index in kGridColors. A colour that is not there gives the
// array's length instead of a cell's index.
int cellOf(ColorValue color)
{
    return int(std::find(kGridColors.begin(), kGridColors.end(), color) - kGridColors.begin());
}

// A shown window holding an edit, the grid and a second edit, in this order. It gives each
// colour picked to the text role, as the main window's document does, and writes down the
// cell of each pick.
struct Fixture : TestWindow {
    // Qt's default tab chain follows the order in which the children are created, so the order of
    // these three members decides where Tab goes from each.
    QLineEdit *before = new QLineEdit(window.get());
    TColorGrid *grid = new TColorGrid(window.get());
    QLineEdit *after = new QLineEdit(window.get());
    // The picked cells in order of their signals; a press that reports nothing leaves no entry, so
    // the list also shows what was not raised.
    QList<int> changes;

    Fixture()
    {
        // The grid at (8, 30) ends at x 159, which leaves window to its right where a drag can
        // leave the grid.
        window->resize(200, 120);
        before->setGeometry(0, 0, 100, 20);
        grid->move(8, 30);
        after->setGeometry(0, 90, 100, 20);
        // Changes the text colour alone and hands the set back with Text as the chosen role, even
        // when a test had chosen another. Without this the mark would stay put and a second press
        // on the same cell would report again.
        QObject::connect(grid, &TColorGrid::colorPicked, [this](ColorValue color) {
            changes << cellOf(color);
            PageColors colors = grid->roleColors();
            colors.text = color;
            grid->setRoleColors(colors, ColorRole::Text);
        });
        window->show();
    }

    // The centre of a cell in window coordinates, for events sent to the window instead of
    // straight to the grid: cell 0 lies at (17, 42).
    QPoint at(int cell) { return grid->mapTo(window.get(), cellCentre(cell)); }

    // Shows the window active with the focus on the grid.
    bool focusGrid()
    {
        window->show();
        // Focus shows in an active window, so the activation is awaited before setFocus. The
        // result is false when the window does not become active in time, which callers have to
        // check before they send keys.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        grid->setFocus();
        return grid->hasFocus();
    }
};

// Keys separated by blanks: Left, Right, Up, Down, Space, Return, Enter (on the keypad), and
// Ctrl+ before one of them.
void typeKeys(QWidget *widget, const QString &keys)
{
    static const QMap<QString, Qt::Key> names = {
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},     {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter},
    };
    // Empty parts are dropped, so an empty string sends no key at all, as the first row of the
    // focus mark's data needs.
    for (QString key : keys.split(u' ', Qt::SkipEmptyParts)) {
        Qt::KeyboardModifiers modifiers = key == QLatin1String("Enter") ? Qt::KeypadModifier
                                                                       : Qt::NoModifier;
        if (key.startsWith(QLatin1String("Ctrl+"))) {
            modifiers |= Qt::ControlModifier;
            key = key.mid(5);
        }
        // On an unknown name this returns from the helper alone: the test is marked as failed and
        // the remaining keys stay unsent, but the caller goes on with its next line.
        QVERIFY2(names.contains(key), qPrintable(key));
        QTest::keyClick(widget, names.value(key), modifiers);
    }
}

// The grid with the sample and a role label beside it, which show colours of their own:
// the cells are named by the colours the grid is given, whatever its neighbours show.
struct ColourArea {
    // Comes before the pointers, since members are built in order and each child takes it as its
    // parent. It also deletes the children.
    QWidget area;
    TColorGrid *grid = new TColorGrid(&area);
    TShape *sample = new TShape(&area);
    TRoleLabel *text = new TRoleLabel(&area);

    ColourArea()
    {
        text->setCaption(QStringLiteral("Text"));
        // Red and green at 0x80 make olive, the colour of cell 3. The names expected there are a
        // plain "Olive", so a role taken over from a neighbour would show up.
        text->setFontColor(0x00008080);
        sample->setBrushColor(0x00008080);
    }

    // Qt's accessibility cache owns the interface it hands out, so the tests do not delete it.
    QAccessibleInterface *table() const { return QAccessible::queryAccessibleInterface(grid); }
    QAccessibleInterface *cell(int index) const { return table()->child(index); }
};

} // namespace

// Qt Test runs the private slots in the order declared, after initTestCase, and a slot ending in
// _data supplies the rows for its namesake. Each test builds its own grid, so no pick, mark or
// cursor carries over; the application's palette is what they share.
class TestColorGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paintsCellsAndMark_data();
    void paintsCellsAndMark();
    void aPickReportsAndTheColoursGivenPlaceTheMark();
    void press_data();
    void press();
    void markMovesOnScreenAtOnce();
    void dragPicksEachCellReached();
    void dragWithoutTheLeftButtonPicksNothing();
    void aClickLeavesTheFocusAndTabReachesTheGrid();
    void keys_data();
    void keys();
    void theCursorStartsOnTheMarkedCell();
    void aPickMovesTheCursor();
    void theCursorCellShowsTheFocusMark_data();
    void theCursorCellShowsTheFocusMark();

    void isATableOfSixteenCells();
    void cellsAreNamedByColourAndRoles_data();
    void cellsAreNamedByColourAndRoles();
    void theCursorCellIsTheFocusedCell();
    void pressingACellPicksIt();
};

void TestColorGrid::initTestCase()
{
    // Button, Dark and Light are the roles behind the gap, the top and left of a rim, and its
    // bottom and right. They are set on the application, so grids built later inherit them.
    QPalette palette;
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Light, kHighlight);
    QApplication::setPalette(palette);
}

void TestColorGrid::paintsCellsAndMark_data()
{
    QTest::addColumn<PageColors>("colors");
    QTest::addColumn<ColorRole>("chosen");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<QRgb>("mark");

    const PageColors atStart;
    PageColors redText;
    // A ColorValue holds red in its lowest byte, so this is red, cell 9. The mark column uses qRgb
    // instead, which takes red first.
    redText.text = 0x000000FF;
    PageColors limeLink;
    limeLink.link = 0x0000FF00;
    QTest::newRow("at start the black cell of the text carries a white mark")
        << atStart << ColorRole::Text << 0 << qRgb(0xFF, 0xFF, 0xFF);
    QTest::newRow("a red text: the red cell carries a white mark")
        << redText << ColorRole::Text << 9 << qRgb(0xFF, 0xFF, 0xFF);
    QTest::newRow("the background chosen: the white cell carries a black BG")
        << atStart << ColorRole::Background << 15 << qRgb(0, 0, 0);
    QTest::newRow("a lime link chosen: the lime cell carries a black mark")
        << limeLink << ColorRole::Link << 10 << qRgb(0, 0, 0);
}

void TestColorGrid::paintsCellsAndMark()
{
    QFETCH(PageColors, colors);
    QFETCH(ColorRole, chosen);
    QFETCH(int, foreground);
    QFETCH(QRgb, mark);

    TColorGrid grid;
    // The grid has no layout and is not resized here, so this is the size it gives itself, and the
    // one expectedGrid draws.
    QCOMPARE(grid.size(), QSize(152, 48));
    grid.setRoleColors(colors, chosen);
    QCOMPARE(grid.foregroundIndex(), foreground);
    // Only the background role expects "BG"; text and link both expect "FG".
    QUILLET_COMPARE_IMAGE(renderWidget(&grid), expectedGrid(foreground, mark, grid.font(),
                                       chosen == ColorRole::Background ? QStringLiteral("BG")
                                                                       : QStringLiteral("FG")),
                          QString::fromLatin1(QTest::currentDataTag()));
}

// The mark is where the colours given put it: a pick alone only reports, so a pick after
// the colours were put back (an undo) reports again.
void TestColorGrid::aPickReportsAndTheColoursGivenPlaceTheMark()
{
    TColorGrid grid;
    QList<ColorValue> picked;
    QObject::connect(&grid, &TColorGrid::colorPicked,
                     [&picked](ColorValue color) { picked << color; });
    // Nothing gives the colour back here, so red is reported while the mark stays on cell 0.
    QTest::mousePress(&grid, Qt::LeftButton, {}, cellCentre(9));
    QCOMPARE(picked, QList<ColorValue>{0x000000FF});
    QCOMPARE(grid.foregroundIndex(), 0);

    PageColors colors;
    colors.text = 0x000000FF;
    grid.setRoleColors(colors, ColorRole::Text);
    QCOMPARE(grid.foregroundIndex(), 9);
    QTest::mousePress(&grid, Qt::LeftButton, {}, cellCentre(9)); // the foreground cell
    // The count stays at one because the pressed cell already carries the mark.
    QCOMPARE(picked.size(), 1);

    // The default colours put the text back on black, so cell 9 is unmarked again and pressing it
    // counts as a new pick.
    grid.setRoleColors(PageColors{}, ColorRole::Text);
    QTest::mousePress(&grid, Qt::LeftButton, {}, cellCentre(9));
    QCOMPARE(picked, (QList<ColorValue>{0x000000FF, 0x000000FF}));
}

void TestColorGrid::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QList<int>>("changes");

    QTest::newRow("a left press on red makes it the foreground cell")
        << Qt::LeftButton << cellCentre(9) << QList<int>{9};
    // 37 is 19 + 18 and 47 is 24 + 23, the last column and row of cell 9. A cell's gap belongs to
    // the cell for picking.
    QTest::newRow("a left press on the last pixel of a cell picks that cell")
        << Qt::LeftButton << QPoint(37, 47) << QList<int>{9};
    // 133 is 7 x 19, so this point is the first of column 7 in the lower row: cell 7 + 8 = 15.
    QTest::newRow("a left press on the first pixel of the last cell picks it")
        << Qt::LeftButton << QPoint(133, 24) << QList<int>{15};
    QTest::newRow("a left press on the current foreground cell raises nothing")
        << Qt::LeftButton << cellCentre(0) << QList<int>{};
    QTest::newRow("a right press changes nothing")
        << Qt::RightButton << cellCentre(9) << QList<int>{};
    QTest::newRow("a middle press changes nothing")
        << Qt::MiddleButton << cellCentre(9) << QList<int>{};
}

void TestColorGrid::press()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, point);
    QFETCH(QList<int>, changes);

    Fixture f;
    QVERIFY(f.showExposed());
    // The press goes in through the window, so the point is mapped from the grid's coordinates to
    // the window's.
    const QPoint at = f.grid->mapTo(f.window.get(), point);
    QTest::mousePress(f.handle(), button, {}, at);
    QTest::mouseRelease(f.handle(), button, {}, at);
    QCOMPARE(f.changes, changes);
    // With nothing picked the mark has to be on cell 0, where the default black text puts it.
    QCOMPARE(f.grid->foregroundIndex(), changes.isEmpty() ? 0 : changes.last());
}

void TestColorGrid::markMovesOnScreenAtOnce()
{
    Fixture f;
    QVERIFY(f.showExposed());
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(9));
    // Lets the paint that the pick asked for run before the pixels are read. The expected image
    // has no focus dots, since a click does not give the grid the focus.
    QCoreApplication::processEvents();
    const QImage screen = f.onScreen().copy(f.grid->geometry());
    QUILLET_COMPARE_IMAGE(screen, expectedGrid(9, qRgb(0xFF, 0xFF, 0xFF), f.grid->font()),
                          QStringLiteral("grid on screen"));
}

void TestColorGrid::dragPicksEachCellReached()
{
    Fixture f;
    QVERIFY(f.showExposed());
    // The press itself picks cell 3. From there the path goes right to 4, down to 12, right to 13
    // and up to 5, so both directions and both rows are crossed.
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.at(3));
    QTest::mouseMove(f.handle(), f.at(4));
    QTest::mouseMove(f.handle(), f.at(4) + QPoint(3, 3)); // still on cell 4
    QTest::mouseMove(f.handle(), f.at(12));
    QTest::mouseMove(f.handle(), f.at(13));
    QTest::mouseMove(f.handle(), f.at(5));
    QTest::mouseMove(f.handle(), QPoint(190, 40)); // off the grid
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, QPoint(190, 40));
    // Moving within cell 4 adds no second 4, and leaving the grid adds nothing, so the last cell
    // reached keeps the mark.
    QCOMPARE(f.changes, (QList<int>{3, 4, 12, 13, 5}));
    QCOMPARE(f.grid->foregroundIndex(), 5);

    // The released button picks no more.
    QTest::mouseMove(f.handle(), f.at(6));
    QCOMPARE(f.grid->foregroundIndex(), 5);
}

void TestColorGrid::dragWithoutTheLeftButtonPicksNothing()
{
    Fixture f;
    QVERIFY(f.showExposed());
    // The right button stays down over three cells, so a drag that ignored which button is held
    // would leave entries in the list.
    QTest::mousePress(f.handle(), Qt::RightButton, {}, f.at(1));
    QTest::mouseMove(f.handle(), f.at(2));
    QTest::mouseMove(f.handle(), f.at(10));
    QTest::mouseRelease(f.handle(), Qt::RightButton, {}, f.at(10));
    QCOMPARE(f.changes, QList<int>{});
    QCOMPARE(f.grid->foregroundIndex(), 0);
}

void TestColorGrid::aClickLeavesTheFocusAndTabReachesTheGrid()
{
    Fixture f;
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.before->setFocus();

    // The click still picks the cell although the focus stays in the edit, so choosing a colour
    // does not take the keyboard away from it.
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(9));
    QCOMPARE(f.grid->foregroundIndex(), 9);
    QCOMPARE(QApplication::focusWidget(), f.before);

    QTest::keyClick(f.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.grid);
    QTest::keyClick(f.grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.after);
}

void TestColorGrid::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QList<int>>("changes");

    // From cell 0 the keys go to 1, 2 and then 10, one row being 8 cells.
    QTest::newRow("the arrows alone move the cursor and pick nothing")
        << "Right Right Down" << 10 << QList<int>{};
    QTest::newRow("Space picks the cursor's cell") << "Right Right Space" << 2 << QList<int>{2};
    QTest::newRow("Return picks it too") << "Down Return" << 8 << QList<int>{8};
    QTest::newRow("and Enter on the keypad") << "Right Enter" << 1 << QList<int>{1};
    // The cursor passes through 1, 9 and 8, and each Space finds the mark elsewhere, so all three
    // picks are reported.
    QTest::newRow("each pick raises one change")
        << "Right Space Down Space Left Space" << 8 << QList<int>{1, 9, 8};
    QTest::newRow("Space on the foreground cell raises nothing, as a press there")
        << "Space Right Left Space" << 0 << QList<int>{};
    QTest::newRow("the cursor stops at the left and top edges") << "Left Up Space" << 0
                                                                 << QList<int>{};
    // Seven steps reach cell 7 and the eighth has no effect; wrapping would have picked cell 8.
    QTest::newRow("it stops at the end of the top row, not wrapping to the next")
        << "Right Right Right Right Right Right Right Right Space" << 7 << QList<int>{7};
    // The first Down reaches cell 8 and the second stays there, so Right ends on 9.
    QTest::newRow("it stops at the bottom row") << "Down Down Right Space" << 9
                                                << QList<int>{9};
    // Of the four keys the plain Right alone acts on the grid, which leaves the cursor on 1 and
    // picks nothing.
    QTest::newRow("an arrow or Space with Ctrl is the window's")
        << "Ctrl+Right Ctrl+Down Right Ctrl+Space" << 1 << QList<int>{};
}

void TestColorGrid::keys()
{
    QFETCH(QString, keys);
    QFETCH(int, cursor);
    QFETCH(QList<int>, changes);

    Fixture f;
    QVERIFY(f.focusGrid());
    typeKeys(f.grid, keys);
    // Cursor and mark are checked apart: arrows move the first, while the second follows a pick.
    QCOMPARE(f.grid->cursorIndex(), cursor);
    QCOMPARE(f.changes, changes);
    QCOMPARE(f.grid->foregroundIndex(), changes.isEmpty() ? 0 : changes.last());
}

// The keyboard starts on the cell marked for the role being chosen, and goes where the mark
// goes when another role is chosen.
void TestColorGrid::theCursorStartsOnTheMarkedCell()
{
    Fixture f;
    PageColors colors;
    colors.link = kGridColors[12];
    f.grid->setRoleColors(colors, ColorRole::Link);
    QVERIFY(f.focusGrid());
    QCOMPARE(f.grid->cursorIndex(), 12);
    // The cursor starts on 12, so Right and Space pick 13. Fixture's handler then makes 13 the
    // text colour and Text the chosen role.
    typeKeys(f.grid, QStringLiteral("Right Space"));
    QCOMPARE(f.changes, QList<int>{13});
    // These colours keep the default white background, so mark and cursor both move to cell 15 and
    // the 13 left by the keys is dropped.
    f.grid->setRoleColors(colors, ColorRole::Background);
    QCOMPARE(f.grid->cursorIndex(), f.grid->foregroundIndex());
    QVERIFY(f.grid->cursorIndex() != 13);
}

void TestColorGrid::aPickMovesTheCursor()
{
    Fixture f;
    QVERIFY(f.focusGrid());
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(9));
    QCOMPARE(f.grid->cursorIndex(), 9);
    // Right starts from the clicked cell 9, so the next pick is 10; a cursor left at 0 would have
    // picked 1.
    typeKeys(f.grid, QStringLiteral("Right Space"));
    QCOMPARE(f.changes, (QList<int>{9, 10}));
}

void TestColorGrid::theCursorCellShowsTheFocusMark_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<QRgb>("mark");
    QTest::addColumn<int>("cursor");

    QTest::newRow("at start on the black foreground cell")
        << "" << 0 << qRgb(0xFF, 0xFF, 0xFF) << 0;
    QTest::newRow("moved to the yellow cell, the mark staying on black")
        << "Down Right Right Right" << 0 << qRgb(0xFF, 0xFF, 0xFF) << 11;
    // Down leads to 8 and seven steps right to 15, so cursor and mark share this cell.
    QTest::newRow("on the white cell just picked") << "Down Right Right Right Right Right Right "
                                                      "Right Space"
                                                   << 15 << qRgb(0, 0, 0) << 15;
}

// The dots of a focus rectangle on the colour of the cursor's cell, one pixel inside it.
void TestColorGrid::theCursorCellShowsTheFocusMark()
{
    QFETCH(QString, keys);
    QFETCH(int, foreground);
    QFETCH(QRgb, mark);
    QFETCH(int, cursor);

    Fixture f;
    QVERIFY(f.focusGrid());
    typeKeys(f.grid, keys);
    // The colour field starts 2 pixels into the cell and is 15 x 20, so one pixel further in
    // leaves 13 x 18. For cell 11 the dots start at (60, 27).
    const QRect dots(19 * (cursor % 8) + 3, 24 * (cursor / 8) + 3, 13, 18);
    const QImage grid = expectedGrid(foreground, mark, f.grid->font());
    QUILLET_COMPARE_IMAGE(renderWidget(f.grid), withFocusDots(grid, dots),
                          QString::fromLatin1(QTest::currentDataTag()));

    // The dots have to go with the focus, while the mark stays on its cell.
    f.before->setFocus();
    QUILLET_COMPARE_IMAGE(renderWidget(f.grid), grid, QStringLiteral("grid without the focus"));
}

void TestColorGrid::isATableOfSixteenCells()
{
    ColourArea a;
    QAccessibleInterface *table = a.table();
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Colors"));
    QVERIFY(table->tableInterface());
    QCOMPARE(table->tableInterface()->rowCount(), 2);
    QCOMPARE(table->tableInterface()->columnCount(), 8);
    QCOMPARE(table->childCount(), 16);
    // Checks that child index, row and column agree both ways: child 9 is row 1, column 1.
    // Interfaces are compared as pointers, so asking twice for a cell has to give the same object.
    for (int i = 0; i < 16; ++i) {
        QAccessibleInterface *cell = a.cell(i);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->parent(), table);
        QCOMPARE(table->indexOfChild(cell), i);
        QCOMPARE(table->tableInterface()->cellAt(i / 8, i % 8), cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), i / 8);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), i % 8);
        QCOMPARE(cell->rect(), QRect(a.grid->mapToGlobal(gridCellRectOf(i).topLeft()),
                                     QSize(19, 24)));
    }
    // Row 2 is just past the last row and has to give null.
    QVERIFY(!table->tableInterface()->cellAt(2, 0));
}

void TestColorGrid::cellsAreNamedByColourAndRoles_data()
{
    QTest::addColumn<ColorValue>("textColor");
    QTest::addColumn<ColorValue>("background");
    QTest::addColumn<QStringList>("names");

    const QStringList atStart = {"Black, Text", "Maroon",  "Green",      "Olive",
                                 "Navy",        "Purple, Visited Link",  "Teal",
                                 "Silver",      "Gray",    "Red, Active Link",
                                 "Lime",        "Yellow",  "Blue, Link", "Fuchsia",
                                 "Aqua",        "White, Background"};
    QTest::newRow("the roles' colours at start")
        << ColorValue(0x00000000) << ColorValue(0x00FFFFFF) << atStart;
    // Each later row starts from the one before and changes the names that differ, so the order of
    // these edits matters.
    QStringList navyText = atStart;
    navyText[0] = "Black";
    navyText[4] = "Navy, Text";
    // Blue is the highest byte of a ColorValue, so 0x00800000 is navy, cell 4.
    QTest::newRow("a navy text")
        << ColorValue(0x00800000) << ColorValue(0x00FFFFFF) << navyText;
    QStringList onWhite = navyText;
    onWhite[4] = "Navy";
    onWhite[15] = "White, Text, Background";
    QTest::newRow("text and background both white, the labels' roles first")
        << ColorValue(0x00FFFFFF) << ColorValue(0x00FFFFFF) << onWhite;
}

void TestColorGrid::cellsAreNamedByColourAndRoles()
{
    QFETCH(ColorValue, textColor);
    QFETCH(ColorValue, background);
    QFETCH(QStringList, names);

    ColourArea a;
    PageColors colors;
    colors.text = textColor;
    colors.background = background;
    // Link is the chosen role, yet the names expected list the other roles too, so they do not
    // depend on the choice.
    a.grid->setRoleColors(colors, ColorRole::Link);
    QStringList seen;
    for (int i = 0; i < 16; ++i)
        seen << a.cell(i)->text(QAccessible::Name);
    QCOMPARE(seen, names);
}

void TestColorGrid::theCursorCellIsTheFocusedCell()
{
    // The focus events themselves reach only a real accessibility bridge; the at-spi test
    // of the program checks them.
    Fixture f;
    QVERIFY(f.focusGrid());
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.grid);
    QCOMPARE(table->focusChild(), table->child(0));
    QVERIFY(table->child(0)->state().focused);

    // Right and Down lead from cell 0 over 1 to 9; the old cell has to lose its focused state as
    // the new one gains it.
    typeKeys(f.grid, QStringLiteral("Right Down"));
    QCOMPARE(table->focusChild(), table->child(9));
    QVERIFY(table->child(9)->state().focused);
    QVERIFY(!table->child(0)->state().focused);
    QVERIFY(table->child(9)->state().focusable);

    f.before->setFocus();
    // Once the grid has lost the focus no cell reports it, though the cursor still has a place.
    QCOMPARE(table->focusChild(), nullptr);
    QVERIFY(!table->child(9)->state().focused);
}

void TestColorGrid::pressingACellPicksIt()
{
    Fixture f;
    QAccessibleInterface *red = QAccessible::queryAccessibleInterface(f.grid)->child(9);
    QAccessibleActionInterface *actions = red->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The action needs neither the mouse nor the focus, and goes the same way as a press: one
    // signal, and the cursor moves along.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.changes, QList<int>{9});
    QCOMPARE(f.grid->cursorIndex(), 9);
}

// Widgets need a full QApplication, which this main creates. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestColorGrid)
#include "tst_colorgrid.moc"

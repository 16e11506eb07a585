/*
 * Pins down how a 152 x 48 grid of 16 cells, eight to a row, maps pixels to cell numbers and back,
 * and how arrow steps move between cells. Cells count from 0 at the top left, along the top row
 * and then the bottom one, and -1 means no cell. Qt Test runs a _data slot first and then its
 * partner once per row, so the column names must match the QFETCH variables.
 */
#include "colours/colorgridgeometry.h"

#include <QTest>

using namespace quillet;

// addColumn and QFETCH carry the enum in a QVariant, which needs it declared as a metatype before
// they use it.
Q_DECLARE_METATYPE(quillet::GridStep)

class TestColorGridGeometry : public QObject {
    Q_OBJECT
private slots:
    void cellAt_data();
    void cellAt();
    void cellRectsTileTheGrid();
    void stepping_data();
    void stepping();
};

void TestColorGridGeometry::cellAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");

    QTest::newRow("the top left pixel is in the first cell") << QPoint(0, 0) << 0;
    QTest::newRow("the last column of the first cell") << QPoint(18, 23) << 0;
    QTest::newRow("the next pixel to the right is the second cell") << QPoint(19, 0) << 1;
    QTest::newRow("the next pixel down starts the bottom row") << QPoint(0, 24) << 8;
    // 20 / 19 = 1 and 30 / 24 = 1, so the cell is 1 * 8 + 1 = 9.
    QTest::newRow("the red cell is second in the bottom row") << QPoint(20, 30) << 9;
    QTest::newRow("the top right pixel is in the eighth cell") << QPoint(151, 0) << 7;
    QTest::newRow("the bottom right pixel is in the last cell") << QPoint(151, 47) << 15;
    QTest::newRow("right of the grid is no cell") << QPoint(152, 10) << -1;
    QTest::newRow("below the grid is no cell") << QPoint(10, 48) << -1;
    // Integer division rounds towards zero, so -1 / 19 is 0 and a bare division would put this
    // point in cell 0.
    QTest::newRow("left of the grid is no cell") << QPoint(-1, 10) << -1;
    QTest::newRow("above the grid is no cell") << QPoint(10, -1) << -1;
}

void TestColorGridGeometry::cellAt()
{
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QCOMPARE(gridCellAt(point), cell);
}

void TestColorGridGeometry::cellRectsTileTheGrid()
{
    // Every pixel of the 152 x 48 grid belongs to exactly the cell whose rectangle holds it.
    QCOMPARE(kGridSize, QSize(152, 48));
    for (int i = 0; i < 16; ++i) {
        const QRect cell = gridCellRect(i);
        QCOMPARE(cell.size(), QSize(19, 24));
        QCOMPARE(gridCellAt(cell.topLeft()), i);
        // QRect's bottomRight is the last pixel inside, (18, 23) for cell 0, so it must still map
        // back to i.
        QCOMPARE(gridCellAt(cell.bottomRight()), i);
    }
}

void TestColorGridGeometry::stepping_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<GridStep>("step");
    QTest::addColumn<int>("stepped");

    QTest::newRow("right of the black cell is maroon") << 0 << GridStep::Right << 1;
    QTest::newRow("left of maroon is black") << 1 << GridStep::Left << 0;
    QTest::newRow("down from black is gray, below it") << 0 << GridStep::Down << 8;
    QTest::newRow("up from red is maroon, above it") << 9 << GridStep::Up << 1;
    QTest::newRow("left of the first cell of a row stays there") << 8 << GridStep::Left << 8;
    QTest::newRow("right of the last cell of the top row stays, not wrapping down")
        << 7 << GridStep::Right << 7;
    QTest::newRow("up from the top row stays") << 3 << GridStep::Up << 3;
    QTest::newRow("down from the bottom row stays") << 15 << GridStep::Down << 15;
}

void TestColorGridGeometry::stepping()
{
    QFETCH(int, cell);
    QFETCH(GridStep, step);
    QFETCH(int, stepped);
    QCOMPARE(gridCellStepped(cell, step), stepped);
}

QTEST_APPLESS_MAIN(TestColorGridGeometry)
#include "tst_colorgridgeometry.moc"

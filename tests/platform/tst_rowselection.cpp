/*
 * Turns lists of row numbers into item selections and back, and checks that nothing is lost or
 * counted twice. One test starts from a list and compares the ranges, rows and count that come
 * from it; the other builds its selection by hand from ranges that overlap and stand out of order.
 */
#include "platform/rowselection.h"

#include <QStandardItemModel>
#include <QTest>

using namespace quillet;
using Rows = QList<int>;

// Selections of rows as runs: each run of adjacent rows is one range, and the rows and
// their count come back from the ranges, however they overlap.
class TestRowSelection : public QObject {
    Q_OBJECT
private slots:
    void eachRunIsOneRange_data();
    void eachRunIsOneRange();
    void overlappingRangesCountEachRowOnce();
};

void TestRowSelection::eachRunIsOneRange_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("ranges");

    QTest::newRow("none") << Rows{} << 0;
    QTest::newRow("one row") << Rows{4} << 1;
    QTest::newRow("a run") << Rows{2, 3, 4, 5} << 1;
    // The gaps at 2, 4 and 8 split the rows into 0-1, 3, 5-7 and 9.
    QTest::newRow("runs and single rows") << Rows{0, 1, 3, 5, 6, 7, 9} << 4;
}

void TestRowSelection::eachRunIsOneRange()
{
    QFETCH(Rows, rows);
    QFETCH(int, ranges);
    QStandardItemModel model(10, 1);
    const QItemSelection selection = selectionOfRows(model, rows);
    QCOMPARE(selection.size(), ranges);
    QCOMPARE(rowsOfSelection(selection), rows);
    QCOMPARE(rowCountOfSelection(selection), rows.size());
}

void TestRowSelection::overlappingRangesCountEachRowOnce()
{
    QStandardItemModel model(10, 1);
    QItemSelection selection;
    selection.append(QItemSelectionRange(model.index(5, 0), model.index(8, 0)));
    selection.append(QItemSelectionRange(model.index(1, 0), model.index(3, 0)));
    selection.append(QItemSelectionRange(model.index(2, 0), model.index(6, 0)));
    // The ranges hold 4 + 3 + 5 = 12 rows, with 2, 3, 5 and 6 in two of them, so 8 remain,
    // ascending although the first range starts at 5.
    QCOMPARE(rowsOfSelection(selection), (Rows{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(rowCountOfSelection(selection), 8);
}

QTEST_GUILESS_MAIN(TestRowSelection)
#include "tst_rowselection.moc"

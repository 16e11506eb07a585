/*
 * Checks the moving of selected rows within a list. reorderedRows() returns the old row numbers in
 * their new order, and placesOf() then tells where the selected rows ended up, so the second
 * result is checked against the first.
 */
#include "map/areaorder.h"

#include <QTest>

using namespace quillet;
using Rows = QList<int>;
Q_DECLARE_METATYPE(quillet::AreaOrder)

class TestAreaOrder : public QObject {
    Q_OBJECT
private slots:
    void reorderedRows_data();
    void reorderedRows();
};

void TestAreaOrder::reorderedRows_data()
{
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<AreaOrder>("order");
    QTest::addColumn<Rows>("after");

    // Five entries, 0 to 4.
    QTest::newRow("up: one row changes place with the one before")
        << Rows{2} << AreaOrder::Up << Rows{0, 2, 1, 3, 4};
    // Row 1 passes the whole run and lands at place 3, while 2 and 3 go to places 1 and 2.
    QTest::newRow("up: a run moves as one, the row before goes below it")
        << Rows{2, 3} << AreaOrder::Up << Rows{0, 2, 3, 1, 4};
    // Row 0 has nowhere to go, but that does not hold back row 3, which changes places with row 2.
    QTest::newRow("up: the first row stays, a row apart still moves")
        << Rows{0, 3} << AreaOrder::Up << Rows{0, 1, 3, 2, 4};
    QTest::newRow("up: rows at the top already stay")
        << Rows{0, 1} << AreaOrder::Up << Rows{0, 1, 2, 3, 4};
    QTest::newRow("down: one row changes place with the one after")
        << Rows{1} << AreaOrder::Down << Rows{0, 2, 1, 3, 4};
    QTest::newRow("down: the last row stays, a row apart still moves")
        << Rows{1, 4} << AreaOrder::Down << Rows{0, 2, 1, 3, 4};
    QTest::newRow("to top: the rows in their own order, then the others")
        << Rows{1, 3} << AreaOrder::ToTop << Rows{1, 3, 0, 2, 4};
    QTest::newRow("to bottom: the others, then the rows in their own order")
        << Rows{0, 2} << AreaOrder::ToBottom << Rows{1, 3, 4, 0, 2};
    QTest::newRow("nothing selected moves nothing") << Rows{} << AreaOrder::ToTop
                                                    << Rows{0, 1, 2, 3, 4};
}

void TestAreaOrder::reorderedRows()
{
    QFETCH(Rows, selected);
    QFETCH(AreaOrder, order);
    QFETCH(Rows, after);
    // The namespace is needed: inside the class the plain name means this test slot, which hides
    // the function.
    QCOMPARE(quillet::reorderedRows(5, selected, order), after);
    // The moved rows are found where they went, in their own order.
    const QList<int> places = placesOf(after, selected);
    // QCOMPARE leaves the function on a mismatch, so the loop below reads both lists within their
    // length.
    QCOMPARE(places.size(), selected.size());
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(after.at(places.at(i)), selected.at(i));
}

QTEST_APPLESS_MAIN(TestAreaOrder)
#include "tst_areaorder.moc"

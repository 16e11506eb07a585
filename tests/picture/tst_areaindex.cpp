/*
 * Fills an index with numbered areas and asks it which of them lie near a place. The answer goes
 * by the cells a place meets, not by exact overlap, so an area can be found without touching the
 * place. Both tests use the same large picture, and the second also removes an area and resets the
 * index.
 */
#include "picture/areaindex.h"

#include <QTest>

using namespace quillet;
using Keys = QList<int>;

// The index of where areas lie finds each area near a place once, and only areas whose
// cells the place meets.
class TestAreaIndex : public QObject {
    Q_OBJECT
private slots:
    void findsTheAreasNearAPlace_data();
    void findsTheAreasNearAPlace();
    void aRemovedAreaIsNoLongerFound();
};

void TestAreaIndex::findsTheAreasNearAPlace_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<Keys>("found");

    // On a 6400 x 6400 picture, in cells of 100 x 100.
    QTest::newRow("a point in a small area") << QRect(15, 15, 1, 1) << Keys{0, 3};
    QTest::newRow("a point far from all but the large one") << QRect(3000, 5000, 1, 1) << Keys{3};
    // The place covers columns 0 to 4, and area 3 lies in all five cells yet is listed once.
    QTest::newRow("across cells") << QRect(0, 0, 450, 50) << Keys{0, 1, 3};
    // Area 3 ends at pixel 6399, so only the border cell can bring it up.
    QTest::newRow("past the picture's edge") << QRect(6500, 6500, 10, 10) << Keys{2, 3};
    QTest::newRow("nothing") << QRect() << Keys{};
}

void TestAreaIndex::findsTheAreasNearAPlace()
{
    QFETCH(QRect, place);
    QFETCH(Keys, found);
    AreaIndex<int> index(QRect(0, 0, 6400, 6400));
    index.insert(0, QRect(10, 10, 20, 20));
    index.insert(1, QRect(400, 10, 20, 20));
    index.insert(2, QRect(6390, 6390, 500, 500)); // reaching past the picture
    index.insert(3, QRect(0, 0, 6400, 6400));
    Keys keys = index.near(place);
    // Sorting makes the order of the answer irrelevant but keeps duplicates, which would fail the
    // comparison.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, found);
}

void TestAreaIndex::aRemovedAreaIsNoLongerFound()
{
    AreaIndex<int> index(QRect(0, 0, 6400, 6400));
    index.insert(0, QRect(10, 10, 300, 300));
    index.insert(1, QRect(100, 100, 20, 20));
    index.remove(0, QRect(10, 10, 300, 300));
    QCOMPARE(index.near(QRect(0, 0, 400, 400)), Keys{1});
    index.reset(QRect(0, 0, 100, 100));
    QCOMPARE(index.near(QRect(0, 0, 400, 400)), Keys{});
}

QTEST_GUILESS_MAIN(TestAreaIndex)
#include "tst_areaindex.moc"

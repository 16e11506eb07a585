/*
 * Checks the two texts made from an area's shape, be it a rectangle, a circle or a polygon: the
 * bare coordinates, and the line for a list, which puts the shape's name in front except for a
 * rectangle.
 */
#include "map/areashapes.h"

#include <QTest>

using namespace quillet;

Q_DECLARE_METATYPE(quillet::AreaShape)

class TestAreaShapes : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
};

void TestAreaShapes::texts_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("displayLine");

    QTest::newRow("a rectangle within 999 reads as the field writes it")
        << AreaShape(AreaRect{10, 10, 100, 50}) << u"010,010,100,050"_qs
        << u"010,010,100,050"_qs;
    // Numbers are filled up to three digits and never cut: 5 becomes 005, while 1020 and 32767
    // keep their full length.
    QTest::newRow("wider numbers stand as they are")
        << AreaShape(AreaRect{5, 1020, 32767, 999}) << u"005,1020,32767,999"_qs
        << u"005,1020,32767,999"_qs;
    // The last number is written like the two before it, so 40 becomes 040.
    QTest::newRow("a circle is named first in the list")
        << AreaShape(AreaCircle{{120, 80}, 40}) << u"120,080,040"_qs
        << u"circle 120,080,040"_qs;
    QTest::newRow("a polygon lists its points in order")
        << AreaShape(AreaPolygon{{{10, 10}, {100, 10}, {55, 90}}})
        << u"010,010,100,010,055,090"_qs << u"polygon 010,010,100,010,055,090"_qs;
    // Padding is decided for each number alone, so 000 and 5000 can stand side by side.
    QTest::newRow("a polygon's point past 999")
        << AreaShape(AreaPolygon{{{0, 0}, {5000, 3000}, {0, 3000}}})
        << u"000,000,5000,3000,000,3000"_qs << u"polygon 000,000,5000,3000,000,3000"_qs;
}

void TestAreaShapes::texts()
{
    QFETCH(AreaShape, shape);
    QFETCH(QString, coordinates);
    QFETCH(QString, displayLine);
    QCOMPARE(shapeCoordinatesText(shape), coordinates);
    QCOMPARE(shapeDisplayLine(shape), displayLine);
}

QTEST_APPLESS_MAIN(TestAreaShapes)
#include "tst_areashapes.moc"

/*
 * Checks both directions between a polygon and its text: polygonOfText, which gives no polygon for
 * text it can't accept, and polygonPointsText, whose result must read back as the same polygon.
 * The reading cases are rows of a table, with an empty optional where the text must be refused as
 * a whole.
 */
#include "map/polygontext.h"

#include <QTest>

#include <optional>

using namespace quillet;

using Polygon = std::optional<AreaPolygon>;
Q_DECLARE_METATYPE(Polygon)

class TestPolygonText : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void writtenTextReadsBack();
};

void TestPolygonText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Polygon>("polygon");

    const Polygon triangle = AreaPolygon{{{10, 20}, {30, 40}, {55, 90}}};
    QTest::newRow("pairs parted by spaces") << u"10,20 30,40 55,90"_qs << triangle;
    QTest::newRow("all parted by commas, as a page's coordinates") << u"10,20,30,40,55,90"_qs
                                                                    << triangle;
    // Commas, semicolons, blanks and line breaks all part numbers alike, so only the order of the
    // numbers decides which of them form a pair.
    QTest::newRow("semicolons, blanks and lines between")
        << u"  10, 20;\n30 40 ;55,90  "_qs << triangle;
    QTest::newRow("the largest coordinate")
        << u"0,0 32767,0 32767,32767"_qs
        << Polygon(AreaPolygon{{{0, 0}, {32767, 0}, {32767, 32767}}});
    QTest::newRow("two points are too few") << u"10,20 30,40"_qs << Polygon();
    // Seven numbers leave the last without a y. The three complete points before it don't rescue
    // the text.
    QTest::newRow("a number without its partner") << u"10,20 30,40 55,90 7"_qs << Polygon();
    QTest::newRow("a number past the largest") << u"10,20 30,40 55,32768"_qs << Polygon();
    // Negative coordinates are accepted as long as they stay in range, unlike the -32769 of the
    // next row.
    QTest::newRow("a point left of the picture")
        << u"10,20 -30,40 55,90"_qs << Polygon(AreaPolygon{{{10, 20}, {-30, 40}, {55, 90}}});
    QTest::newRow("a number below the least") << u"10,20 -32769,40 55,90"_qs << Polygon();
    QTest::newRow("a fraction") << u"10,20 30.5,40 55,90"_qs << Polygon();
    QTest::newRow("a word") << u"10,20 thirty,40 55,90"_qs << Polygon();
    QTest::newRow("nothing") << QString() << Polygon();
}

void TestPolygonText::read()
{
    QFETCH(QString, text);
    QFETCH(Polygon, polygon);
    QCOMPARE(polygonOfText(text), polygon);
}

void TestPolygonText::writtenTextReadsBack()
{
    const AreaPolygon polygon{{{0, 5}, {1200, 7}, {33, 900}, {4, 4}}};
    // Pins the written form, a comma within a pair and a space between pairs; reading back alone
    // would pass with other separators too.
    QCOMPARE(polygonPointsText(polygon), u"0,5 1200,7 33,900 4,4"_qs);
    QCOMPARE(polygonOfText(polygonPointsText(polygon)), std::optional(polygon));
}

QTEST_APPLESS_MAIN(TestPolygonText)
#include "tst_polygontext.moc"

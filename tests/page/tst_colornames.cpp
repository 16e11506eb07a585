/*
 * Checks that GetColor turns a colour value into one of sixteen names, and into an empty string
 * for values outside that table. Red is held in the low byte, green in the second and blue in the
 * third, the reverse of the order in an HTML colour code. The match is exact over the whole value,
 * top byte included.
 */
#include "page/colornames.h"

#include <QTest>

using namespace quillet;

class TestColorNames : public QObject {
    Q_OBJECT
private slots:
    void namesEachGridColour_data();
    void namesEachGridColour();
    void valuesInNoRowHaveNoName_data();
    void valuesInNoRowHaveNoName();
};

void TestColorNames::namesEachGridColour_data()
{
    QTest::addColumn<ColorValue>("value");
    QTest::addColumn<QString>("name");

    // Black has the value 0, so a lookup may not treat zero as "nothing found".
    QTest::newRow("zero is black, not missing") << ColorValue(0x00000000) << "black";
    QTest::newRow("maroon") << ColorValue(0x00000080) << "maroon";
    QTest::newRow("green") << ColorValue(0x00008000) << "green";
    QTest::newRow("olive") << ColorValue(0x00008080) << "olive";
    QTest::newRow("navy") << ColorValue(0x00800000) << "navy";
    QTest::newRow("purple") << ColorValue(0x00800080) << "purple";
    QTest::newRow("teal") << ColorValue(0x00808000) << "teal";
    QTest::newRow("silver") << ColorValue(0x00C0C0C0) << "silver";
    QTest::newRow("gray is spelt with an a") << ColorValue(0x00808080) << "gray";
    // HTML writes this colour as FF0000; here the same red is 0x000000FF.
    QTest::newRow("red sits in the low byte") << ColorValue(0x000000FF) << "red";
    QTest::newRow("lime") << ColorValue(0x0000FF00) << "lime";
    QTest::newRow("yellow is red and green") << ColorValue(0x0000FFFF) << "yellow";
    QTest::newRow("blue sits in the third byte") << ColorValue(0x00FF0000) << "blue";
    QTest::newRow("fuchsia") << ColorValue(0x00FF00FF) << "fuchsia";
    QTest::newRow("aqua is green and blue") << ColorValue(0x00FFFF00) << "aqua";
    QTest::newRow("white") << ColorValue(0x00FFFFFF) << "white";
}

void TestColorNames::namesEachGridColour()
{
    QFETCH(ColorValue, value);
    QFETCH(QString, name);
    QCOMPARE(GetColor(value), name);
}

void TestColorNames::valuesInNoRowHaveNoName_data()
{
    QTest::addColumn<ColorValue>("value");

    // Masking off the top byte before the lookup would turn this value into black and the two
    // after it into white and red.
    QTest::newRow("a top byte of 1 is not black") << ColorValue(0x01000000);
    QTest::newRow("a top byte of 1 is not white") << ColorValue(0x01FFFFFF);
    QTest::newRow("a set top bit is not red") << ColorValue(0x800000FF);
    QTest::newRow("a grey level between silver and gray") << ColorValue(0x00A0A0A0);
    // The blue byte is FE instead of FF, one step from white, and still gives no name.
    QTest::newRow("no nearest match for almost white") << ColorValue(0x00FEFFFF);
    // A negative value must come back nameless too, without being folded into the range of the
    // table.
    QTest::newRow("the button face system colour") << ColorValue(-16);
}

void TestColorNames::valuesInNoRowHaveNoName()
{
    QFETCH(ColorValue, value);
    QCOMPARE(GetColor(value), QString());
}

QTEST_APPLESS_MAIN(TestColorNames)
#include "tst_colornames.moc"

/*
 * Checks the accessible names built for colours, role controls and grid cells against fixed
 * strings. Each slot ending in _data supplies the rows that its namesake runs through, and the
 * functions are called without an application object or a window.
 */
#include "colours/accessiblenames.h"

#include <QTest>

using namespace quillet;

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void colorName_data();
    void colorName();
    void roleControlName();
    void gridCellName_data();
    void gridCellName();
};

void TestAccessibleNames::colorName_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("black") << 0x00000000 << "Black";
    QTest::newRow("navy, blue in the high byte") << 0x00800000 << "Navy";
    QTest::newRow("fuchsia") << 0x00FF00FF << "Fuchsia";
    QTest::newRow("white, the last grid colour") << 0x00FFFFFF << "White";
    // Red sits in the low byte, so 0x003C2B1A splits into blue 3C, green 2B and red 1A, and the
    // text turns the order round.
    QTest::newRow("a colour off the grid by red, green and blue")
        << 0x003C2B1A << "#1A2B3C";
}

void TestAccessibleNames::colorName()
{
    QFETCH(int, color);
    QFETCH(QString, name);
    // The slot of the same name hides the free function inside this class, so the call has to be
    // qualified.
    QCOMPARE(quillet::colorName(color), name);
}

void TestAccessibleNames::roleControlName()
{
    QCOMPARE(quillet::roleControlName(QStringLiteral("Visited Link"), 0x00800080),
             QStringLiteral("Visited Link: Purple"));
}

void TestAccessibleNames::gridCellName_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<QString>("name");

    QTest::newRow("a colour no role holds") << 4 << QStringList{} << "Navy";
    QTest::newRow("one role") << 0 << QStringList{"Text"} << "Black, Text";
    QTest::newRow("two roles in the order given")
        << 4 << QStringList{"Text", "Link"} << "Navy, Text, Link";
}

void TestAccessibleNames::gridCellName()
{
    QFETCH(int, cell);
    QFETCH(QStringList, roles);
    QFETCH(QString, name);
    QCOMPARE(quillet::gridCellName(cell, roles), name);
}

QTEST_APPLESS_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"

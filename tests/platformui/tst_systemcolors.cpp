/*
 * Checks how colour values turn into QColor. The values come in two kinds: system colours, looked
 * up by an index and resolved from the application palette, and fixed ones that carry their own
 * red, green and blue bytes. The palette is shared by the whole process, so initTestCase, which Qt
 * Test runs before the other tests, gives the roles known greys first.
 */
#include "platformui/systemcolors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <limits>

using namespace quillet;

class TestSystemColors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resolvesFromThePalette_data();
    void resolvesFromThePalette();
    void fixedColoursReadRedFromTheLowByte();
    void indexAndValueTurnIntoEachOtherAcrossTheirRange();
};

void TestSystemColors::initTestCase()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    QGuiApplication::setPalette(palette);
}

void TestSystemColors::resolvesFromThePalette_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");

    QTest::newRow("button face is the button colour") << int(clBtnFace) << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("button shadow is dark") << int(clBtnShadow) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("button highlight is light") << int(clBtnHighlight) << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("window frame is the shadow") << int(clWindowFrame) << QColor(0, 0, 0);
    // Index 99 must give black rather than a read outside the table.
    QTest::newRow("an index beyond the table is black") << int(systemColorValue(99)) << QColor(0, 0, 0);
    QTest::newRow("the most negative value is an index beyond the table")
        << int(std::numeric_limits<ColorValue>::min()) << QColor(0, 0, 0);
}

void TestSystemColors::resolvesFromThePalette()
{
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(toQColor(value), color);
}

void TestSystemColors::fixedColoursReadRedFromTheLowByte()
{
    // Red sits in the low byte, the reverse of QRgb, where the same number is blue.
    QCOMPARE(toQColor(0x000000FF), QColor(255, 0, 0));
    QCOMPARE(toQColor(0x00FF0000), QColor(0, 0, 255));
    QCOMPARE(toQColor(clOlive), QColor(0x80, 0x80, 0));
}

// Evaluated while compiling, where an overflow is an error rather than a silent wrap.
void TestSystemColors::indexAndValueTurnIntoEachOtherAcrossTheirRange()
{
    // The most negative value has no positive counterpart in its type, so an index worked out by
    // negating it first would overflow.
    constexpr ColorValue kMostNegative = std::numeric_limits<ColorValue>::min();
    constexpr int kLargestIndex = std::numeric_limits<int>::max();
    constexpr int mostNegativeIndex = systemColorIndex(kMostNegative);
    constexpr ColorValue largestIndexValue = systemColorValue(kLargestIndex);
    QCOMPARE(mostNegativeIndex, kLargestIndex);
    QCOMPARE(largestIndexValue, kMostNegative);
    QCOMPARE(systemColorIndex(systemColorValue(0)), 0);
    // Pins a named colour to its index, since the round trip above would also hold if the whole
    // table were shifted.
    QCOMPARE(systemColorIndex(clBtnFace), 15);
}

QTEST_MAIN(TestSystemColors)
#include "tst_systemcolors.moc"

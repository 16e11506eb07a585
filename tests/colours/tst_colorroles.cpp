/*
 * Checks which colour change follows from a role caption and a grid cell. Each row passes a
 * caption and a cell number to colorsForCell, and describe turns the returned list into text so
 * that a failure prints readable lines. The rows expect one pick when the caption is a role's full
 * name in whatever letter case, and an empty list otherwise.
 */
#include "colours/colorroles.h"

#include <QTest>

using namespace quillet;

namespace {

// Each pick as "<role caption> <colour value in hex>", in the order made.
QStringList describe(const QList<RoleColor> &colors)
{
    QStringList lines;
    // Eight digits with leading zeros keep each byte in a fixed place, so black prints as
    // 00000000.
    for (const RoleColor &pick : colors)
        lines << QStringLiteral("%1 %2")
                     .arg(roleCaption(pick.role))
                     .arg(quint32(pick.color), 8, 16, QLatin1Char('0'));
    return lines;
}

} // namespace

class TestColorRoles : public QObject {
    Q_OBJECT
private slots:
    void colorsForCell_data();
    void colorsForCell();
};

void TestColorRoles::colorsForCell_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QStringList>("picks");

    // Red is the lowest byte and blue the third, so red prints as 000000ff and navy as 00800000.
    QTest::newRow("Text and the red cell make the text red")
        << "Text" << 9 << QStringList{"Text 000000ff"};
    QTest::newRow("Link takes the lime cell") << "Link" << 10 << QStringList{"Link 0000ff00"};
    QTest::newRow("Visited Link takes its own role, not the link's")
        << "Visited Link" << 13 << QStringList{"Visited Link 00ff00ff"};
    QTest::newRow("Active Link takes its own role, not the link's")
        << "Active Link" << 2 << QStringList{"Active Link 00008000"};
    QTest::newRow("Background Color and the navy cell make the background navy")
        << "Background Color" << 4 << QStringList{"Background Color 00800000"};
    QTest::newRow("the black first cell is an ordinary colour")
        << "Text" << 0 << QStringList{"Text 00000000"};
    QTest::newRow("the white last cell ends the table")
        << "Background Color" << 15 << QStringList{"Background Color 00ffffff"};
    QTest::newRow("a caption in capitals still names its role")
        << "VISITED LINK" << 6 << QStringList{"Visited Link 00808000"};
    QTest::newRow("a caption in mixed case still names its role")
        << "bAcKgRoUnD cOlOr" << 7 << QStringList{"Background Color 00c0c0c0"};
    // U+212A folds to a plain k under Unicode case rules, so a comparison folding that way would
    // take this caption for Link.
    QTest::newRow("a Kelvin sign is no letter K")
        << QStringLiteral("Lin\u212A") << 9 << QStringList{};
    QTest::newRow("a trailing space names no role") << "Text " << 9 << QStringList{};
    QTest::newRow("one word of a role names no role") << "Visited" << 9 << QStringList{};
    QTest::newRow("an empty caption names no role") << "" << 9 << QStringList{};
}

void TestColorRoles::colorsForCell()
{
    QFETCH(QString, caption);
    QFETCH(int, cell);
    QFETCH(QStringList, picks);
    // The namespace is spelled out because inside the class the bare name finds the test slot
    // instead.
    QCOMPARE(describe(quillet::colorsForCell(caption, cell)), picks);
}

QTEST_APPLESS_MAIN(TestColorRoles)
#include "tst_colorroles.moc"

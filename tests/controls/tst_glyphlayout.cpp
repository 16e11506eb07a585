/*
 * Feeds placeGlyph a table of content rectangles, glyph and caption sizes, and checks the glyph's
 * top left point and the caption's rectangle that come back. Each row from the data function
 * becomes one run of the test function, which fetches the columns by name, so names and types must
 * agree in both. A margin or spacing of -1 asks for a computed value. The calculation needs no
 * window, so the test runs without an application object.
 */
#include "controls/glyphlayout.h"

#include <QTest>

using namespace quillet;

class TestGlyphLayout : public QObject {
    Q_OBJECT
private slots:
    void placesGlyphAndCaption_data();
    void placesGlyphAndCaption();
};

void TestGlyphLayout::placesGlyphAndCaption_data()
{
    QTest::addColumn<QRect>("content");
    QTest::addColumn<QSize>("glyph");
    QTest::addColumn<QSize>("caption");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QPoint>("glyphAt");
    QTest::addColumn<QRect>("captionAt");

    const QSize glyph16(16, 16);
    const QSize none(0, 0);

    // The room is 100 - 16 - 40 = 44, and 44 / 3 = 14 is both margin and spacing: the caption
    // starts at 14 + 16 + 14 = 44.
    QTest::newRow("centred and spread evenly, margin and spacing are a third of the room")
        << QRect(0, 0, 100, 20) << glyph16 << QSize(40, 10) << int(blGlyphLeft) << -1 << -1
        << QPoint(14, 2) << QRect(44, 5, 40, 10);
    // Halves are rounded down before subtracting: 12 - 5 = 7 across and 10 - 3 = 7 down. The empty
    // glyph still gets a position, at the middle height 10.
    QTest::newRow("a caption without glyph is centred and its spacing counts as zero")
        << QRect(0, 0, 25, 20) << none << QSize(11, 7) << int(blGlyphLeft) << -1 << 4
        << QPoint(7, 10) << QRect(12 - 11 / 2, 10 - 7 / 2, 11, 7);
    // The margin is 13 - 8 = 5. The given spacing of 4 is dropped because the caption is empty, so
    // the caption lands directly at the glyph's right edge, 21.
    QTest::newRow("a glyph without caption is centred in a raised 27-pixel button")
        << QRect(0, 0, 27, 27) << glyph16 << none << int(blGlyphLeft) << -1 << 4
        << QPoint(5, 5) << QRect(5 + 16, 13, 0, 0);
    QTest::newRow("the sunken content moves the glyph one pixel down and right")
        << QRect(1, 1, 27, 27) << glyph16 << none << int(blGlyphLeft) << -1 << 4
        << QPoint(6, 6) << QRect(6 + 16, 14, 0, 0);
    // Within 24 pixels the margin is 4, and 2 + 4 = 6 puts the glyph exactly where the sunken
    // content puts it.
    QTest::newRow("the latched content is smaller and starts at two")
        << QRect(2, 2, 24, 24) << glyph16 << none << int(blGlyphLeft) << -1 << 4
        << QPoint(6, 6) << QRect(6 + 16, 14, 0, 0);

    // The margin takes half of what is left: (100 - 16 - 40 - 4) / 2 = 20.
    QTest::newRow("glyph left, centred with a given spacing")
        << QRect(0, 0, 100, 20) << glyph16 << QSize(40, 10) << int(blGlyphLeft) << -1 << 4
        << QPoint(20, 2) << QRect(40, 5, 40, 10);
    // The caption is centred in the space after the glyph: 100 - 2 - 16 = 82 remain, (82 - 40) / 2
    // = 21 is the spacing, and 18 + 21 = 39.
    QTest::newRow("glyph left, given margin and even spacing")
        << QRect(0, 0, 100, 20) << glyph16 << QSize(40, 10) << int(blGlyphLeft) << 2 << -1
        << QPoint(2, 2) << QRect(39, 5, 40, 10);
    QTest::newRow("glyph left, both given, offset by the content origin")
        << QRect(3, 4, 100, 20) << glyph16 << QSize(40, 10) << int(blGlyphLeft) << 3 << 5
        << QPoint(6, 6) << QRect(27, 9, 40, 10);

    // Margins count from the right edge here, so the glyph starts at 100 - 14 - 16 = 70 and the
    // caption at 70 - 14 - 40 = 16.
    QTest::newRow("glyph right, centred and spread evenly")
        << QRect(0, 0, 100, 30) << glyph16 << QSize(40, 12) << int(blGlyphRight) << -1 << -1
        << QPoint(70, 7) << QRect(16, 9, 40, 12);
    QTest::newRow("glyph right, centred with a given spacing")
        << QRect(0, 0, 100, 20) << glyph16 << QSize(40, 10) << int(blGlyphRight) << -1 << 4
        << QPoint(64, 2) << QRect(20, 5, 40, 10);
    QTest::newRow("glyph right, given margin and even spacing")
        << QRect(0, 0, 100, 20) << glyph16 << QSize(40, 10) << int(blGlyphRight) << 2 << -1
        << QPoint(82, 2) << QRect(21, 5, 40, 10);
    QTest::newRow("glyph right, both given")
        << QRect(0, 0, 100, 30) << glyph16 << QSize(40, 12) << int(blGlyphRight) << 3 << 5
        << QPoint(81, 7) << QRect(36, 9, 40, 12);

    // The same sums run down the height: (100 - 16 - 12) / 3 = 24, so the caption starts at 24 +
    // 16 + 24 = 64. Across, glyph and caption are each centred alone, at 22 and 10.
    QTest::newRow("glyph top, centred and spread evenly")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphTop) << -1 << -1
        << QPoint(22, 24) << QRect(10, 64, 40, 12);
    QTest::newRow("glyph top, centred with a given spacing")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphTop) << -1 << 4
        << QPoint(22, 34) << QRect(10, 54, 40, 12);
    QTest::newRow("glyph top, given margin and even spacing")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphTop) << 2 << -1
        << QPoint(22, 2) << QRect(10, 53, 40, 12);
    QTest::newRow("glyph top, both given, offset by the content origin")
        << QRect(1, 1, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphTop) << 3 << 5
        << QPoint(23, 4) << QRect(11, 25, 40, 12);

    // Measured up from the bottom edge: the glyph is at 100 - 24 - 16 = 60, the caption at 60 - 24
    // - 12 = 24.
    QTest::newRow("glyph bottom, centred and spread evenly")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphBottom) << -1 << -1
        << QPoint(22, 60) << QRect(10, 24, 40, 12);
    QTest::newRow("glyph bottom, centred with a given spacing")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphBottom) << -1 << 4
        << QPoint(22, 50) << QRect(10, 34, 40, 12);
    QTest::newRow("glyph bottom, given margin and even spacing")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphBottom) << 2 << -1
        << QPoint(22, 82) << QRect(10, 35, 40, 12);
    QTest::newRow("glyph bottom, both given")
        << QRect(0, 0, 60, 100) << glyph16 << QSize(40, 12) << int(blGlyphBottom) << 3 << 5
        << QPoint(22, 81) << QRect(10, 64, 40, 12);

    // The room is 49 - 56 = -7, and -7 / 3 gives -2, where rounding down would give -3. The
    // caption follows at -2 + 16 - 2 = 12, overlapping the glyph.
    QTest::newRow("a glyph too wide for even spreading gives a margin truncated toward zero")
        << QRect(0, 0, 49, 20) << glyph16 << QSize(40, 10) << int(blGlyphLeft) << -1 << -1
        << QPoint(-2, 2) << QRect(12, 5, 40, 10);
    // After margin and glyph -1 pixel remains; (-1 - 10) / 2 gives -5, not -6, so the caption
    // starts at 21 - 5 = 16.
    QTest::newRow("a given margin that leaves no room gives a spacing truncated toward zero")
        << QRect(0, 0, 20, 20) << glyph16 << QSize(10, 10) << int(blGlyphLeft) << 5 << -1
        << QPoint(5, 2) << QRect(16, 5, 10, 10);
    // Half the height less half the glyph is 5 - 8 = -3; the position is not clamped to the
    // content.
    QTest::newRow("a glyph taller than the content rises above it")
        << QRect(0, 0, 20, 10) << glyph16 << none << int(blGlyphLeft) << 0 << 0
        << QPoint(0, -3) << QRect(16, 5, 0, 0);
}

void TestGlyphLayout::placesGlyphAndCaption()
{
    QFETCH(QRect, content);
    QFETCH(QSize, glyph);
    QFETCH(QSize, caption);
    QFETCH(int, layout);
    QFETCH(int, margin);
    QFETCH(int, spacing);
    QFETCH(QPoint, glyphAt);
    QFETCH(QRect, captionAt);

    const GlyphPlacement place =
        placeGlyph(content, glyph, caption, TButtonLayout(layout), margin, spacing);
    QCOMPARE(place.glyph, glyphAt);
    QCOMPARE(place.caption, captionAt);
}

QTEST_APPLESS_MAIN(TestGlyphLayout)
#include "tst_glyphlayout.moc"

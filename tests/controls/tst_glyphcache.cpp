/*
 * Draws a small two-colour picture from a TGlyphList onto a sentinel-filled canvas and compares
 * the whole image, once for an opaque and once for a masked glyph. Then it checks how a
 * TGlyphCache shares lists by size and lets them go. A glyph is addressed by the slot number that
 * adding it returned. Each test builds its own list or cache, so they can run in any order.
 */
#include "controls/glyphcache.h"
#include "controls/glyphlist.h"
#include "pixels.h"

#include <QPainter>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

const QRgb kTransparent = qRgb(0x80, 0x80, 0x00); // clOlive
const QRgb kInk = qRgb(0xFF, 0x00, 0x00);

// A 4 x 4 picture: ink on the left half, the transparent colour on the right half.
QImage halfInk()
{
    QImage image(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, x < 2 ? kInk : kTransparent);
    return image;
}

QImage canvas()
{
    // Two pixels larger each way than the glyph, so a pixel drawn outside the 4 x 4 square
    // overwrites a sentinel and fails the comparison.
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(kSentinel);
    return image;
}

} // namespace

class TestGlyphCache : public QObject {
    Q_OBJECT
private slots:
    void opaqueImagesReplaceEveryPixel();
    void maskedImagesLeaveTheCanvasUnderTransparentPixels();

    void listForSharesOneListPerSize();
    void giveBackFreesOnlyAListWithoutUsedSlots();
};

void TestGlyphCache::opaqueImagesReplaceEveryPixel()
{
    TGlyphList list(4, 4);
    const int slot = list.AddOpaque(halfInk());
    QImage actual = canvas();
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&actual);
        list.draw(painter, 1, 2, slot);
    }
    // Columns 1 and 2 of rows 2 to 5 take the ink, columns 3 and 4 the transparent colour,
    // which an opaque image keeps.
    QImage expected = canvas();
    for (int y = 2; y < 6; ++y)
        for (int x = 1; x < 5; ++x)
            expected.setPixel(x, y, x < 3 ? kInk : kTransparent);
    QUILLET_COMPARE_IMAGE(actual, expected, "tst_glyphcache opaque");
}

void TestGlyphCache::maskedImagesLeaveTheCanvasUnderTransparentPixels()
{
    TGlyphList list(4, 4);
    const int slot = list.AddTransparent(halfInk(), clOlive);
    QImage actual = canvas();
    {
        QPainter painter(&actual);
        list.draw(painter, 1, 2, slot);
    }
    QImage expected = canvas();
    // Columns 3 and 4 lie under the olive half and must still hold the sentinel.
    for (int y = 2; y < 6; ++y)
        for (int x = 1; x < 3; ++x)
            expected.setPixel(x, y, kInk);
    QUILLET_COMPARE_IMAGE(actual, expected, "tst_glyphcache masked");
}

void TestGlyphCache::listForSharesOneListPerSize()
{
    TGlyphCache cache;
    QVERIFY(cache.empty());
    TGlyphList *first = cache.ListFor(16, 16);
    QCOMPARE(cache.ListFor(16, 16), first);
    QCOMPARE(cache.listCount(), 1);

    TGlyphList *other = cache.ListFor(20, 16);
    QVERIFY(other != first);
    QCOMPARE(other->width(), 20);
    QCOMPARE(cache.listCount(), 2);
    // Adding a second list must leave the first one at its address, since the pointer is still
    // held here.
    QCOMPARE(cache.ListFor(16, 16), first);
    QCOMPARE(cache.listCount(), 2);
}

void TestGlyphCache::giveBackFreesOnlyAListWithoutUsedSlots()
{
    TGlyphCache cache;
    TGlyphList *list = cache.ListFor(4, 4);
    const int slot = list->AddOpaque(halfInk());

    cache.GiveBack(nullptr);
    cache.GiveBack(list);
    QCOMPARE(cache.listCount(), 1);

    list->FreeSlot(slot);
    // With its only slot free the list is deleted, so the pointer must not be used after this
    // call.
    cache.GiveBack(list);
    QVERIFY(cache.empty());
}

QTEST_MAIN(TestGlyphCache)
#include "tst_glyphcache.moc"

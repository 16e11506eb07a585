/*
 * Checks which decoded pictures a PictureCache still returns after others are kept or a file's
 * stamp changes. Each case builds its own cache with a budget in bytes, fills it through keep and
 * asks through find, which itself changes the cache: a hit renews an entry and a mismatched stamp
 * drops it.
 */
#include "picture/picturecache.h"

#include <QTest>

using namespace quillet;

namespace {

// A picture of that many kilobytes of pixels.
PictureFile pictureOf(int kilobytes)
{
    // A row of 256 pixels at 4 bytes each is 1024 bytes, so the height equals the kilobytes.
    return {QImage(256, kilobytes, QImage::Format_RGB32), {256, kilobytes}, {}};
}

const FileStamp kStamp{1, 2, 300, 400};

} // namespace

// Which decoded pictures are kept for showing again.
class TestPictureCache : public QObject {
    Q_OBJECT
private slots:
    void theLeastRecentlyUsedGoFirstWhenTheBudgetIsFull();
    void aFileSavedAgainIsNotTakenForTheOldOne();
    void thePictureKeptLastStaysEvenAboveTheBudget();
};

// Three pictures of 100 KB fill the budget exactly. Without the find of a, the fourth would push
// out a instead of b.
void TestPictureCache::theLeastRecentlyUsedGoFirstWhenTheBudgetIsFull()
{
    PictureCache cache(300 * 1024);
    cache.keep(u"a"_qs, kStamp, pictureOf(100));
    cache.keep(u"b"_qs, kStamp, pictureOf(100));
    cache.keep(u"c"_qs, kStamp, pictureOf(100));
    QVERIFY(cache.find(u"a"_qs, kStamp)); // a is now the most recently used
    cache.keep(u"d"_qs, kStamp, pictureOf(100));
    QVERIFY(!cache.find(u"b"_qs, kStamp));
    QVERIFY(cache.find(u"a"_qs, kStamp));
    QVERIFY(cache.find(u"c"_qs, kStamp));
    QCOMPARE(cache.find(u"d"_qs, kStamp)->size, QSize(256, 100));
}

// The second find uses the original stamp and must fail as well, which proves the entry was
// removed and not just passed over.
void TestPictureCache::aFileSavedAgainIsNotTakenForTheOldOne()
{
    // Another length, another time of change, another file under the same name.
    for (const FileStamp &changed : {FileStamp{1, 2, 301, 400}, FileStamp{1, 2, 300, 401},
                                     FileStamp{1, 3, 300, 400}}) {
        PictureCache cache(300 * 1024);
        cache.keep(u"a"_qs, kStamp, pictureOf(10));
        QVERIFY(!cache.find(u"a"_qs, changed));
        QVERIFY2(!cache.find(u"a"_qs, kStamp), "the picture of a changed file is let go");
    }
}

void TestPictureCache::thePictureKeptLastStaysEvenAboveTheBudget()
{
    PictureCache cache(100 * 1024);
    cache.keep(u"a"_qs, kStamp, pictureOf(50));
    cache.keep(u"huge"_qs, kStamp, pictureOf(200));
    QVERIFY(cache.find(u"huge"_qs, kStamp));
    QVERIFY(!cache.find(u"a"_qs, kStamp));
}

// QImage needs no GUI application, so a core application will do.
QTEST_GUILESS_MAIN(TestPictureCache)
#include "tst_picturecache.moc"

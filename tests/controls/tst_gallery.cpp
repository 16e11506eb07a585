#include "gallery.h"
#include "pixels.h"
#include "testglyphs.h"
#include "testpalette.h"

#include <QApplication>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

// The picture of every look that `make docs` writes for the README, checked at the pixels
// that tell the looks apart.
class TestGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLookInOnePicture();
};

void TestGallery::initTestCase()
{
    QApplication::setPalette(buttonPalette());
}

void TestGallery::everyLookInOnePicture()
{
    const QImage gallery = renderGallery();
    QVERIFY2(!gallery.isNull(), "the gallery's window did not become active");

    QList<Pixel> expected;
    const auto expect = [&expected](int column, int row, int x, int y, QRgb rgb) {
        expected.append({galleryTile(column, row) + QPoint(x, y), rgb});
    };
    for (int row = 0; row < 3; ++row) {
        const int r = row == 0 ? 26 : 152;
        expect(0, row, 0, 0, kHighlight); // raised at rest
        expect(0, row, r, 26, kFrame);
        expect(1, row, 0, 0, kFrame); // sunken when pressed
        expect(1, row, 1, 1, kShadow);
        expect(1, row, r, 26, kHighlight);
        expect(2, row, 0, 0, kFrame); // latched
        expect(2, row, r, 0, kHighlight);
    }
    expect(3, 0, 0, 0, kHighlight); // disabled is raised
    expect(3, 0, 26, 26, kFrame);
    // The red stroke of the glyph at (5, 5), one pixel lower right when pressed, and the
    // disabled image in its place when disabled.
    expect(0, 0, 12, 8, kArrowRed);
    expect(1, 0, 13, 9, kArrowRed);
    expect(3, 0, 12, 8, qRgb(0x40, 0x40, 0x40));
    // Both buttons carry the dog-ear: its corner sits at (W - 4, H - 4) at rest.
    expect(0, 0, 23, 23, kShadow);
    expect(0, 1, 149, 23, kShadow);
    // The focus frame's corner dot inverts the face, only on the focused row.
    expect(0, 1, 2, 2, kFace);
    expect(0, 2, 2, 2, kFace ^ 0xFFFFFF);
    expect(1, 2, 3, 3, kFace ^ 0xFFFFFF);
    QUILLET_COMPARE_PIXELS(gallery, expected, "tst_gallery");
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"

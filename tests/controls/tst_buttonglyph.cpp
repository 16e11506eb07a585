/*
 * Renders button glyphs and captions into small images and compares them pixel by pixel with
 * images built by hand. makeStrip() supplies pictures, renderGlyph() and renderCaption() draw
 * through the holder, and expectedImage() or plainText() gives the result to match. Other tests
 * follow the image lists and the cache that holders share. That cache and the glyph face colour
 * are global, so holders must be gone at the end of a test, and init() checks this and restores
 * the colour.
 */
#include "controls/buttonglyph.h"
#include "controls/buttonstate.h"
#include "controls/glyphcache.h"
#include "controls/glyphlist.h"
#include "pixels.h"
#include "testfont.h"
#include "testpalette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <memory>

using namespace quillet;
using namespace quillet::test;

namespace {

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
// Fills the bottom-left pixel of the strips, from which AssignStrip() takes the transparent
// colour. It differs from the inks below, or parts of the images would vanish.
const QRgb kOlive = qRgb(0x80, 0x80, 0x00);
// One ink per image, which limits makeStrip() to four images.
const QRgb kImageInk[] = {qRgb(0xFF, 0, 0), qRgb(0, 0, 0xFF), qRgb(0, 0xFF, 0), qRgb(0xFF, 0xFF, 0)};
// Covers 3 to 12 in both directions, which leaves a margin of three pixels on each side of a
// 16-pixel image, so an image drawn one pixel off is noticed.
const QRect kInkArea(3, 3, 10, 10);

// A strip of square images on olive, image k holding a square in its own colour.
QImage makeStrip(int images, int side = 16)
{
    QImage strip(images * side, side, QImage::Format_RGB32);
    strip.fill(kOlive);
    QPainter painter(&strip);
    // The area is given for image 0 and moved by whole images: for k = 2 and a side of 16 the
    // square covers x = 35 to 44.
    for (int k = 0; k < images; ++k)
        painter.fillRect(kInkArea.translated(k * side, 0), QColor(kImageInk[k]));
    return strip;
}

// Image k as it should look: background either the face colour or the canvas below.
QImage expectedImage(int k, QRgb background)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(background);
    // The painter is a temporary and ends with this statement, so nothing is painting on the image
    // when it is returned.
    QPainter(&image).fillRect(kInkArea, QColor(kImageInk[k]));
    return image;
}

QImage canvas(QSize size, QRgb fill = kSentinel)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Renders the holder with its glyph at the content's top-left corner and no caption.
QImage renderGlyph(TButtonGlyph &glyph, TButtonFace face, QSize size = QSize(16, 16))
{
    QImage image = canvas(size);
    QPainter painter(&image);
    // With margin and spacing 0 and an area as large as the image, the picture lands at (0, 0),
    // where expectedImage() has it.
    glyph.Render(painter, QRect(QPoint(0, 0), size), QString(), blGlyphLeft, 0, 0, face);
    return image;
}

// Renders a caption alone on the face colour in the given pen colour.
QImage renderCaption(TButtonGlyph &glyph, const QString &caption, TButtonFace face, QRgb pen,
                     QRect *bounds = nullptr)
{
    // The canvas has the face colour instead of the sentinel, because inkRows() and the caption
    // tests take any other pixel for ink.
    QImage image = canvas(QSize(80, 40), kFace);
    QPainter painter(&image);
    // The caption tests compare text pixels with exact colours, so the font must not produce
    // blended edges.
    painter.setFont(aliasedFont());
    painter.setPen(QColor(pen));
    const QRect drawn = glyph.Render(painter, QRect(0, 0, 80, 40), caption, blGlyphLeft, -1, 4, face);
    if (bounds)
        *bounds = drawn;
    return image;
}

// Rows of the image that hold any pixel other than the face colour.
std::pair<int, int> inkRows(const QImage &image)
{
    // Without ink these starting values come back unchanged, so a blank image is recognised by a
    // bottom smaller than its top.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kFace) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// The text drawn centred in black on the face, with no mnemonic handling.
QImage plainText(const QSize &size, const QRect &bounds, const QString &text)
{
    QImage image = canvas(size, kFace);
    QPainter painter(&image);
    painter.setFont(aliasedFont());
    painter.setPen(Qt::black);
    // Without the mnemonic flag Qt draws an ampersand as it stands, which makes this a reference
    // independent of the holder's own handling.
    painter.drawText(bounds, Qt::AlignCenter, text);
    return image;
}

} // namespace

// Holders are local to their test, so they and the lists they use go before the next init().
class TestButtonGlyph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void assignStripDerivesCountAndTransparentColour_data();
    void assignStripDerivesCountAndTransparentColour();
    void assignStripTellsTheButton();
    void setImageCountIgnoresValuesBelowOne();

    void eachFaceShowsItsImage_data();
    void eachFaceShowsItsImage();
    void aStripOfFiveSquaresIsOneImage();
    void pressedSharesTheUpSlotWithFewerThanThreeImages();
    void disabledImageOfAPictureWithoutBlackIsAllFace();
    void disabledImageEmbossesTheBlackParts_data();
    void disabledImageEmbossesTheBlackParts();
    void glyphFaceColourReachesOnlyImagesBuiltLater();
    void registeringAButtonResetsTheGlyphFaceColour();

    void holdersOfOneSizeShareOneList();
    void holdersOfDifferentSizesGetTwoLists();
    void theCacheLivesWhileAHolderNeedsIt();

    void captionBoundsIgnoreTheMnemonicAndCountLines();
    void enabledCaptionIsOneCentredLineInThePenColour();
    void disabledCaptionIsEmbossedInWhiteAndGray();
    void ampersandsUnderlineOrShowOnce();
};

// The expected images use kFace and kShadow, and system colours such as clBtnFace resolve through
// the palette, so it is pinned before the first image is built.
void TestButtonGlyph::initTestCase()
{
    QGuiApplication::setPalette(buttonPalette());
}

// Two tests leave another glyph face colour behind, which would tint the images of the next one. A
// surviving cache would mean a holder was still alive, and the list counts below would be wrong.
void TestButtonGlyph::init()
{
    setGlyphFaceColor(clBtnFace);
    QVERIFY2(!TGlyphCache::current(), "every test starts without holders and without cache");
}

// Where a count is derived, countBefore differs from it, so a strip that changed nothing would
// fail. Where the count is kept, it is 3, which is not the default-looking 1.
void TestButtonGlyph::assignStripDerivesCountAndTransparentColour_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("monochrome");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("transparent");

    // 32 / 16 gives two images. The colour is the bottom-left pixel of the strip, red 0x12, green
    // 0x34, blue 0x56, written with red in the lowest byte: 0x00563412.
    QTest::newRow("a 32 x 16 strip holds two images") << QSize(32, 16) << false << 1 << 2 << 0x00563412;
    QTest::newRow("a 48 x 16 strip holds three images") << QSize(48, 16) << false << 1 << 3 << 0x00563412;
    QTest::newRow("a 64 x 16 strip holds four images") << QSize(64, 16) << false << 1 << 4 << 0x00563412;
    QTest::newRow("a 16 x 16 strip holds one image") << QSize(16, 16) << false << 3 << 1 << 0x00563412;
    // 80 / 16 is a whole number, but five exceeds the four images a strip can hold, so the whole
    // width counts as one picture.
    QTest::newRow("five squares are one wide image") << QSize(80, 16) << false << 2 << 1 << 0x00563412;
    // 40 / 16 leaves a remainder of 8, so no count can be derived and the 3 set before stays.
    QTest::newRow("a width that is no multiple keeps the count") << QSize(40, 16) << false << 3 << 3 << 0x00563412;
    QTest::newRow("a monochrome strip is transparent in white") << QSize(32, 16) << true << 1 << 2 << int(clWhite);
    // Nothing can be read from an empty strip: the count stays, and so does the olive the holder
    // had before.
    QTest::newRow("an empty strip keeps count and transparent colour") << QSize(0, 0) << false << 3 << 3 << int(clOlive);
}

void TestButtonGlyph::assignStripDerivesCountAndTransparentColour()
{
    QFETCH(QSize, size);
    QFETCH(bool, monochrome);
    QFETCH(int, countBefore);
    QFETCH(int, count);
    QFETCH(int, transparent);

    QImage strip;
    if (monochrome) {
        strip = QImage(size, QImage::Format_Mono);
        // Index 0 is black in Qt's default table for this format, so the white expected as
        // transparent cannot have been read from a pixel.
        strip.fill(0);
    } else if (!size.isEmpty()) {
        strip = canvas(size, qRgb(0xAA, 0xBB, 0xCC));
        strip.setPixel(0, size.height() - 1, qRgb(0x12, 0x34, 0x56)); // bottom-left
        // The two left corners and the rest have three different colours. Reading the top-left
        // corner by mistake would give 0x00214365, and any other pixel 0x00CCBBAA.
        strip.setPixel(0, 0, qRgb(0x65, 0x43, 0x21));
    }
    // The holder gets an empty callback, as no button needs telling here.
    TButtonGlyph glyph({});
    glyph.SetImageCount(countBefore);
    glyph.AssignStrip(strip);
    QCOMPARE(glyph.imageCount(), count);
    QCOMPARE(glyph.transparentColor(), ColorValue(transparent));
}

void TestButtonGlyph::assignStripTellsTheButton()
{
    int changes = 0;
    // The callback is how a holder reports a new picture to its button. It must come once for one
    // assignment, although the image count changes along with the strip.
    TButtonGlyph glyph([&] { ++changes; });
    glyph.AssignStrip(makeStrip(2));
    QCOMPARE(changes, 1);
}

void TestButtonGlyph::setImageCountIgnoresValuesBelowOne()
{
    TButtonGlyph glyph({});
    glyph.SetImageCount(3);
    glyph.SetImageCount(0);
    glyph.SetImageCount(-1);
    QCOMPARE(glyph.imageCount(), 3);
}

// A face without an image of its own falls back to the first: with two images pressed shows 0,
// with three it shows 2, and latched needs a fourth. Disabled with a single image is built
// differently and has its own tests below.
void TestButtonGlyph::eachFaceShowsItsImage_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("shown");

    QTest::newRow("two images: up shows the first") << 2 << int(bfUp) << 0;
    QTest::newRow("two images: pressed shows the first") << 2 << int(bfPressed) << 0;
    QTest::newRow("two images: disabled shows the second") << 2 << int(bfDisabled) << 1;
    QTest::newRow("two images: latched shows the first") << 2 << int(bfLatched) << 0;
    QTest::newRow("three images: pressed shows the third") << 3 << int(bfPressed) << 2;
    QTest::newRow("three images: latched shows the first") << 3 << int(bfLatched) << 0;
    QTest::newRow("four images: latched shows the fourth") << 4 << int(bfLatched) << 3;
    QTest::newRow("one image: pressed shows it") << 1 << int(bfPressed) << 0;
}

void TestButtonGlyph::eachFaceShowsItsImage()
{
    QFETCH(int, images);
    QFETCH(int, face);
    QFETCH(int, shown);

    TButtonGlyph glyph({});
    glyph.AssignStrip(makeStrip(images));
    // The latched image keeps its transparent pixels: the canvas shows through.
    const QRgb background = face == bfLatched ? kSentinel : kFace;
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, TButtonFace(face)), expectedImage(shown, background),
                          QStringLiteral("tst_buttonglyph face %1 of %2").arg(face).arg(images));
}

void TestButtonGlyph::aStripOfFiveSquaresIsOneImage()
{
    TButtonGlyph glyph({});
    // Four squares and a fifth all black, which must show as part of the one image.
    QImage withFifth = makeStrip(4, 16).copy(0, 0, 80, 16);
    // Copying past the right edge pads with pixel value 0. Painting the square makes it proper
    // opaque black, and since black is not the transparent colour it must show.
    QPainter(&withFifth).fillRect(QRect(64, 0, 16, 16), Qt::black);
    glyph.AssignStrip(withFifth);
    QCOMPARE(glyph.imageCount(), 1);

    QImage expected = withFifth;
    // The bottom-left pixel is still olive, so olive is transparent and comes out in the face
    // colour over the whole width of 80.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 80; ++x)
            if (expected.pixel(x, y) == kOlive)
                expected.setPixel(x, y, kFace);
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, bfUp, QSize(80, 16)), expected,
                          "tst_buttonglyph five squares");
}

void TestButtonGlyph::pressedSharesTheUpSlotWithFewerThanThreeImages()
{
    TButtonGlyph glyph({});
    glyph.AssignStrip(makeStrip(2));
    renderGlyph(glyph, bfUp);
    renderGlyph(glyph, bfPressed);
    // Images are built when a face is first drawn. Up builds one, and pressed, which falls back to
    // the same picture, must find it instead of taking a second slot.
    QCOMPARE(TGlyphCache::current()->ListFor(16, 16)->usedCount(), 1);
}

void TestButtonGlyph::disabledImageOfAPictureWithoutBlackIsAllFace()
{
    TButtonGlyph glyph({});
    // With one image the disabled look is derived from the black parts of the picture. This one is
    // red on olive, so nothing is left to emboss.
    glyph.AssignStrip(makeStrip(1));
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, bfDisabled), canvas(QSize(16, 16), kFace),
                          "tst_buttonglyph disabled without black");
}

void TestButtonGlyph::disabledImageEmbossesTheBlackParts_data()
{
    QTest::addColumn<bool>("monochrome");
    QTest::newRow("a colour picture") << false;
    QTest::newRow("a monochrome picture") << true;
}

void TestButtonGlyph::disabledImageEmbossesTheBlackParts()
{
    QFETCH(bool, monochrome);

    // Each black pixel turns to shadow and casts a white one down and to the right. (3, 2) casts
    // (4, 3) and (3, 3) casts (4, 4), but (2, 2) would cast onto (3, 3), which is black itself and
    // stays shadow. (15, 5) and (5, 15) would cast to x = 16 and y = 16.
    const QPoint black[] = {{2, 2}, {3, 2}, {3, 3}, {15, 5}, {5, 15}};
    QImage picture = canvas(QSize(16, 16), kWhite);
    if (!monochrome)
        picture.setPixel(8, 8, qRgb(0xFF, 0, 0)); // other colours vanish
    for (QPoint p : black)
        picture.setPixel(p, qRgb(0, 0, 0));
    // Threshold conversion maps each pixel by itself, so the five black pixels stay where they are
    // and no dither pattern appears.
    if (monochrome)
        picture = picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);

    TButtonGlyph glyph({});
    glyph.AssignStrip(picture);

    QImage expected = canvas(QSize(16, 16), kFace);
    for (QPoint p : black)
        expected.setPixel(p, kShadow);
    // White edges one pixel down-right, where no black pixel lies; those of the pixels on the
    // right and bottom edges fall outside.
    expected.setPixel(4, 3, kWhite);
    expected.setPixel(4, 4, kWhite);
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, bfDisabled), expected,
                          QStringLiteral("tst_buttonglyph disabled mono %1").arg(monochrome));
}

void TestButtonGlyph::glyphFaceColourReachesOnlyImagesBuiltLater()
{
    const QRgb red = qRgb(0xFF, 0, 0);
    const QRgb teal = qRgb(0, 0x80, 0x80);
    TButtonGlyph glyph({});
    glyph.AssignStrip(makeStrip(2));

    // Red sits in the lowest byte, so this is red and 0x00808000 below is teal. The up image is
    // built while red is set; the disabled one is first needed after the change and takes teal.
    setGlyphFaceColor(0x000000FF);
    renderGlyph(glyph, bfUp);
    setGlyphFaceColor(0x00808000);
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, bfUp), expectedImage(0, red),
                          "tst_buttonglyph face colour kept");
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, bfDisabled), expectedImage(1, teal),
                          "tst_buttonglyph face colour new image");

    // Dropping the images forces the up image to be built again, and only then does it pick up the
    // current colour.
    glyph.DropImages();
    QUILLET_COMPARE_IMAGE(renderGlyph(glyph, bfUp), expectedImage(0, teal),
                          "tst_buttonglyph face colour rebuilt");
}

void TestButtonGlyph::registeringAButtonResetsTheGlyphFaceColour()
{
    setGlyphFaceColor(0x000000FF);
    // Registration is counted globally, so the call is paired with unregisterButton() to leave no
    // button behind for other tests.
    registerButton();
    QCOMPARE(glyphFaceColor(), clBtnFace);
    unregisterButton();
}

void TestButtonGlyph::holdersOfOneSizeShareOneList()
{
    // make_unique cannot deduce a type from empty braces, so the empty callback is spelled out.
    auto first = std::make_unique<TButtonGlyph>(std::function<void()>());
    auto second = std::make_unique<TButtonGlyph>(std::function<void()>());
    first->AssignStrip(makeStrip(2));
    second->AssignStrip(makeStrip(1));
    renderGlyph(*first, bfUp);
    renderGlyph(*first, bfDisabled);
    renderGlyph(*second, bfUp);

    TGlyphCache *cache = TGlyphCache::current();
    QCOMPARE(cache->listCount(), 1);
    TGlyphList *list = cache->ListFor(16, 16);
    // Two faces of the first holder and one of the second make three used slots in the single 16 x
    // 16 list.
    QCOMPARE(list->usedCount(), 3);

    // Only the two slots of this holder are freed. The second still uses the list, so both
    // pointers taken above stay valid until it goes.
    first.reset();
    QCOMPARE(cache->listCount(), 1);
    QCOMPARE(list->usedCount(), 1);

    second.reset();
    QVERIFY2(!TGlyphCache::current(), "the list and then the cache go with the last holder");
}

void TestButtonGlyph::holdersOfDifferentSizesGetTwoLists()
{
    TButtonGlyph small({});
    TButtonGlyph large({});
    small.AssignStrip(makeStrip(2));
    // 40 x 20 holds two images of 20 x 20, which need a list of their own size.
    large.AssignStrip(canvas(QSize(40, 20), kOlive));
    renderGlyph(small, bfUp);
    renderGlyph(large, bfUp, QSize(20, 20));

    TGlyphCache *cache = TGlyphCache::current();
    QCOMPARE(cache->listCount(), 2);
    QCOMPARE(cache->ListFor(16, 16)->usedCount(), 1);
    QCOMPARE(cache->ListFor(20, 20)->usedCount(), 1);
    // Asking for a list that exists must return it, not add another.
    QCOMPARE(cache->listCount(), 2);

    // This frees the last used slot of the 20 x 20 list, and the list goes with it although its
    // holder lives on.
    large.DropImages();
    QCOMPARE(cache->listCount(), 1);
}

void TestButtonGlyph::theCacheLivesWhileAHolderNeedsIt()
{
    auto painted = std::make_unique<TButtonGlyph>(std::function<void()>());
    QVERIFY2(TGlyphCache::current(), "the first holder makes the cache");
    auto idle = std::make_unique<TButtonGlyph>(std::function<void()>());
    // The cache goes even though the first holder is still alive, because it has drawn nothing and
    // no list exists. A pointer from current() must therefore not be kept across the end of a
    // holder.
    idle.reset();
    QVERIFY2(!TGlyphCache::current(), "a holder going while no list exists frees the cache");

    painted->AssignStrip(makeStrip(2));
    renderGlyph(*painted, bfUp);
    QVERIFY2(TGlyphCache::current(), "an image needed without cache makes it again");
    QCOMPARE(TGlyphCache::current()->listCount(), 1);

    auto another = std::make_unique<TButtonGlyph>(std::function<void()>());
    another.reset();
    QVERIFY2(TGlyphCache::current(), "a cache that holds a list stays");
    painted.reset();
    QVERIFY(!TGlyphCache::current());
}

void TestButtonGlyph::captionBoundsIgnoreTheMnemonicAndCountLines()
{
    TButtonGlyph glyph({});
    const QFontMetrics metrics(aliasedFont());
    QRect bounds;
    renderCaption(glyph, QStringLiteral("&Add"), bfUp, 0, &bounds);
    // Flag 0 measures plain text, so the expected size has no ampersand and no underline in it.
    QCOMPARE(bounds.size(), metrics.size(0, QStringLiteral("Add")));

    renderCaption(glyph, QStringLiteral("One\nTwo"), bfUp, 0, &bounds);
    // The width is that of the wider line, and the height must have room for both.
    QCOMPARE(bounds.width(), std::max(metrics.size(0, QStringLiteral("One")).width(),
                                      metrics.size(0, QStringLiteral("Two")).width()));
    QVERIFY(bounds.height() >= 2 * metrics.height());

    renderCaption(glyph, QString(), bfUp, 0, &bounds);
    QCOMPARE(bounds.size(), QSize(0, 0));
}

void TestButtonGlyph::enabledCaptionIsOneCentredLineInThePenColour()
{
    TButtonGlyph glyph({});
    const QRgb red = qRgb(0xFF, 0, 0);
    QRect bounds;
    // The bounds count two lines, yet an enabled caption is drawn as a single one, centred within
    // them.
    const QImage image = renderCaption(glyph, QStringLiteral("One\nTwo"), bfUp, red, &bounds);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kFace) {
                QCOMPARE(image.pixel(x, y), red);
                QVERIFY(bounds.contains(x, y));
            }
    const auto [top, bottom] = inkRows(image);
    QVERIFY2(bottom >= top, "the caption shows");
    // A second line would spread the ink over at least one more line height.
    QVERIFY2(bottom - top < QFontMetrics(aliasedFont()).height(), "one line only");
}

void TestButtonGlyph::disabledCaptionIsEmbossedInWhiteAndGray()
{
    TButtonGlyph glyph({});
    // A single line is drawn at the same place centred or aligned top-left: its bounds fit it.
    const QImage ink = renderCaption(glyph, QStringLiteral("Mix"), bfUp, qRgb(0, 0, 0));
    // The expected picture is made from the pixels of the enabled caption: first a white copy one
    // pixel down and to the right, then the gray text at its own place. Gray has to come second,
    // since it covers white where the two overlap.
    QImage expected = canvas(ink.size(), kFace);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixel(x, y) != kFace) {
                if (x + 1 < ink.width() && y + 1 < ink.height())
                    expected.setPixel(x + 1, y + 1, kWhite);
            }
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixel(x, y) != kFace)
                expected.setPixel(x, y, qRgb(0x80, 0x80, 0x80));
    // The pen is red here to show that the disabled look ignores it.
    QUILLET_COMPARE_IMAGE(renderCaption(glyph, QStringLiteral("Mix"), bfDisabled, qRgb(0xFF, 0, 0)),
                          expected, "tst_buttonglyph disabled caption");

    // Unlike the enabled caption, the disabled one does break at the newline, so its ink reaches
    // over more than one line.
    const auto [top, bottom] =
        inkRows(renderCaption(glyph, QStringLiteral("One\nTwo"), bfDisabled, 0));
    QVERIFY2(bottom - top >= QFontMetrics(aliasedFont()).height(), "lines broken when disabled");
}

void TestButtonGlyph::ampersandsUnderlineOrShowOnce()
{
    TButtonGlyph glyph({});
    QRect bounds;
    const QImage doubled = renderCaption(glyph, QStringLiteral("A&&B"), bfUp, 0, &bounds);
    // The reference is drawn into the bounds the holder returned, so a wrong measurement shows up
    // as a shift as well.
    QUILLET_COMPARE_IMAGE(doubled, plainText(doubled.size(), bounds, QStringLiteral("A&B")),
                          "tst_buttonglyph double ampersand");

    const QImage underlined = renderCaption(glyph, QStringLiteral("&W"), bfUp, 0, &bounds);
    const QImage bare = plainText(underlined.size(), bounds, QStringLiteral("W"));
    const auto [bareTop, bareBottom] = inkRows(bare);
    const auto [top, bottom] = inkRows(underlined);
    QCOMPARE(top, bareTop);
    // W has no part below the baseline, so ink further down than in the bare letter can only be
    // the underline. The unchanged top shows that the letter itself has not moved.
    QVERIFY2(bottom > bareBottom, "the mnemonic letter is underlined");
}

// The macro creates the application object before initTestCase() sets its palette.
QTEST_MAIN(TestButtonGlyph)
#include "tst_buttonglyph.moc"

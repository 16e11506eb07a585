/*
 * Paints whole buttons into images and checks rings, latched pattern, glyph position, dog-ear and
 * caption colour. lookOf() describes a button, paint() draws it through paintButton(), and the
 * result is compared with expectedButton(), which works out each pixel on its own, or with
 * pictures written in letters. The latched pattern is shared state that lasts while a button is
 * registered, so init() registers one before each test and cleanup() releases it.
 */
#include "controls/buttonglyph.h"
#include "controls/buttonpaint.h"
#include "controls/buttonstate.h"
#include "facenames.h"
#include "pixels.h"
#include "testfont.h"
#include "testpalette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kOlive = qRgb(0x80, 0x80, 0x00);
const ColorValue kOwnColor = 0x00336699; // a button Color unlike any system colour
// The same colour as kOwnColor in the other byte order: 0x00336699 has red 0x99 in its lowest
// byte, while qRgb takes red first.
const QRgb kOwn = qRgb(0x99, 0x66, 0x33);

QRgb patternPixel(int x, int y)
{
    // White where both coordinates are even or both odd: (2, 2) is white and (3, 2) has the face
    // colour. Coordinates count from the button's corner.
    return x % 2 == y % 2 ? kWhite : kFace;
}

// The face of a w x h button with face colour k, pixel by pixel as the rings leave it.
QRgb expectedFace(TButtonFace face, int x, int y, int w, int h, QRgb k)
{
    const bool top = y == 0;
    const bool left = x == 0;
    const bool right = x == w - 1;
    const bool bottom = y == h - 1;
    switch (face) {
    case bfUp:
    case bfDisabled:
        // The first match wins, so the order of these tests decides the corners. Highlight stops
        // one pixel short: at 27 x 27 the corners (26, 0) and (0, 26) already belong to the frame.
        if ((top && x <= w - 2) || (left && y <= h - 2))
            return kHighlight;
        if (right || bottom)
            return kFrame;
        // Shadow is the inner ring on the right and bottom only, at x = 25 and y = 25 for a size
        // of 27, and starts at 1 to leave the highlight alone.
        if ((x == w - 2 && y >= 1) || (y == h - 2 && x >= 1))
            return kShadow;
        return k;
    case bfPressed:
        if ((top && x <= w - 2) || (left && y <= h - 2))
            return kFrame;
        if (right || bottom)
            return kHighlight;
        // The shadow stops at w - 3, so (25, 1) in a button of 27 keeps the button's colour. At 3
        // x 3 it has no pixel at all, and the middle is plain.
        if ((y == 1 && x <= w - 3) || (x == 1 && y <= h - 3))
            return kShadow;
        return k;
    case bfLatched:
        // Here the lower right edges come first and take both shared corners.
        if (right || bottom || (x == w - 1 && top) || (left && y == h - 1))
            return kHighlight;
        if (top || left)
            return kFrame;
        // One pixel longer than for pressed, up to w - 2, so at 3 x 3 the middle pixel is shadow.
        // The pattern starts at (2, 2).
        if ((x == 1 && y <= h - 2) || (y == 1 && x <= w - 2))
            return kShadow;
        return patternPixel(x, y);
    }
    return 0;
}

QImage expectedButton(TButtonFace face, QSize size, QRgb k)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, expectedFace(face, x, y, size.width(), size.height(), k));
    return image;
}

const QRgb kCaptionRed = qRgb(0xFF, 0, 0);

// The fields not set here keep the defaults of ButtonLook; tests that need a caption or a dog-ear
// add them.
ButtonLook lookOf(TButtonFace face, ColorValue color = clBtnFace)
{
    ButtonLook look;
    look.face = face;
    look.color = color;
    return look;
}

// A button of the given size painted at an offset into a canvas filled with the sentinel.
QImage paint(const ButtonLook &look, TButtonGlyph &glyph, QSize size, QSize canvasSize,
             QPoint at = {})
{
    QImage image(canvasSize, QImage::Format_RGB32);
    image.fill(kSentinel);
    QPainter painter(&image);
    // paintButton() gets only a size and draws from the origin, so the offset is applied to the
    // painter.
    painter.translate(at);
    paintButton(painter, size, aliasedFont(), QColor(kCaptionRed), look, glyph);
    return image;
}

// A button painted into an image of its own size.
QImage paint(const ButtonLook &look, TButtonGlyph &glyph, QSize size)
{
    return paint(look, glyph, size, size);
}

// Pixel colours by letter, for pictures written as rows of text.
QRgb colourOf(char letter)
{
    switch (letter) {
    case 'H': return kHighlight;
    case 'F': return kFrame;
    case 'S': return kShadow;
    case 'K': return kOwn; // the button's own colour
    }
    // A letter without a case gives the sentinel, which no button colour matches, so a slip in a
    // picture fails its test.
    return kSentinel;
}

QImage pictureOf(const QStringList &rows)
{
    // The first row sets the width, so there must be at least one row and the others must be as
    // long.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colourOf(rows.at(y).at(x).toLatin1()));
    return image;
}

// Image 0 a red square with a black corner pixel, image 1 a blue square, both on olive.
QImage twoImageStrip()
{
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(kOlive);
    QPainter painter(&strip);
    // The two images differ in colour, size and place, and the black pixel marks one corner of the
    // first, so a wrong image or a shifted one cannot match. The bottom-left pixel stays olive and
    // makes olive transparent.
    painter.fillRect(QRect(3, 3, 10, 10), QColor(0xFF, 0, 0));
    painter.fillRect(QRect(3, 3, 1, 1), Qt::black);
    painter.fillRect(QRect(20, 5, 8, 9), QColor(0, 0, 0xFF));
    return strip;
}

} // namespace

class TestButtonPaint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void facesPaintTheirRings_data();
    void facesPaintTheirRings();
    void thinButtonsPaintOnlyTheirRings_data();
    void thinButtonsPaintOnlyTheirRings();
    void glyphSitsInTheContentOfEachFace_data();
    void glyphSitsInTheContentOfEachFace();
    void dogEarHasItsVerticesAndColours_data();
    void dogEarHasItsVerticesAndColours();
    void aLargeDogEarStaysOnTheButton();
    void aDogEarCutOffByTheImageEdgeKeepsItsLegs_data();
    void aDogEarCutOffByTheImageEdgeKeepsItsLegs();
    void latchedPatternKeepsItsColoursUntilTheLastButtonGoes();
    void captionTakesTheFontColourUnlessDisabled();
};

void TestButtonPaint::initTestCase()
{
    QGuiApplication::setPalette(buttonPalette());
}

// With exactly one button registered, cleanup() takes the count back to none, so a pattern built
// with one test's palette does not reach the next.
void TestButtonPaint::init()
{
    registerButton();
}

void TestButtonPaint::cleanup()
{
    unregisterButton();
}

void TestButtonPaint::facesPaintTheirRings_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");

    for (int face : {bfUp, bfDisabled, bfPressed, bfLatched}) {
        const QByteArray name = faceName(TButtonFace(face)).toLatin1();
        QTest::addRow("%s face of a square button", name.constData())
            << face << QSize(27, 27) << QPoint(0, 0);
        // The offset (3, 2) has an odd sum. A pattern aligned to the canvas instead of the button
        // would come out with its two colours swapped.
        QTest::addRow("%s face of a wide button drawn at an odd offset", name.constData())
            << face << QSize(30, 19) << QPoint(3, 2);
    }
}

void TestButtonPaint::facesPaintTheirRings()
{
    QFETCH(int, face);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);

    TButtonGlyph glyph({});
    // A colour of its own separates the plain face from the system face colour. The latched face
    // shows its pattern in the system colours regardless.
    const ButtonLook look = lookOf(TButtonFace(face), kOwnColor);
    // The canvas is 6 wider and 4 higher than the button, which leaves sentinel pixels to the
    // right and below, and with the offset (3, 2) on all four sides.
    const QImage actual = paint(look, glyph, size, size + QSize(6, 4), at);

    // Nothing lands outside the button, and the pattern follows the button, not the canvas.
    QImage expected(size + QSize(6, 4), QImage::Format_RGB32);
    expected.fill(kSentinel);
    QPainter(&expected).drawImage(at, expectedButton(TButtonFace(face), size, kOwn));
    QUILLET_COMPARE_IMAGE(actual, expected,
                          QStringLiteral("tst_buttonpaint rings %1 %2x%3")
                              .arg(faceName(TButtonFace(face)))
                              .arg(size.width())
                              .arg(size.height()));
}

// Where a ring's columns or rows run out, its lines draw nothing: a line of a ring that is
// too small must not come out mirrored onto the outer ring.
void TestButtonPaint::thinButtonsPaintOnlyTheirRings_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QStringList>("picture");

    // Traced at 2 x 2: only (0, 0) is left to the highlight, because the other three pixels lie on
    // the right or bottom edge.
    QTest::newRow("a 2 x 2 raised button is highlight at the top left and frame elsewhere")
        << int(bfUp) << QStringList{"HF", "FF"};
    QTest::newRow("a 2 x 2 pressed button is frame at the top left and highlight elsewhere")
        << int(bfPressed) << QStringList{"FH", "HH"};
    QTest::newRow("a 2 x 2 latched button leaves no pixel to its pattern")
        << int(bfLatched) << QStringList{"FH", "HH"};
    QTest::newRow("a 3 x 3 raised button has one shadow pixel in the middle")
        << int(bfUp) << QStringList{"HHF", "HSF", "FFF"};
    QTest::newRow("a 3 x 3 pressed button has one pixel of its own colour in the middle")
        << int(bfPressed) << QStringList{"FFH", "FKH", "HHH"};
    QTest::newRow("a 3 x 3 latched button has its shadow ring's corner in the middle")
        << int(bfLatched) << QStringList{"FFH", "FSH", "HHH"};
    // Twelve rows of one letter. In such a column x = 0 is both the left and the right edge, and
    // the right-hand colour must stand. expectedFace() asks about the left edge first, so a raised
    // button this thin needs its picture written out.
    QTest::newRow("a raised column one pixel wide is all frame")
        << int(bfUp) << QStringList(12, QStringLiteral("F"));
    QTest::newRow("a pressed column one pixel wide is all highlight")
        << int(bfPressed) << QStringList(12, QStringLiteral("H"));
    // One row of twelve letters, where the top edge is also the bottom edge and the bottom's
    // colour stands.
    QTest::newRow("a raised row one pixel high is all frame")
        << int(bfUp) << QStringList{QStringLiteral("FFFFFFFFFFFF")};
    QTest::newRow("a latched row one pixel high is all highlight")
        << int(bfLatched) << QStringList{QStringLiteral("HHHHHHHHHHHH")};
}

void TestButtonPaint::thinButtonsPaintOnlyTheirRings()
{
    QFETCH(int, face);
    QFETCH(QStringList, picture);

    const QImage expected = pictureOf(picture);
    TButtonGlyph glyph({});
    // The image has exactly the button's size, and the row's name goes into the label to tell the
    // pictures apart.
    QUILLET_COMPARE_IMAGE(paint(lookOf(TButtonFace(face), kOwnColor), glyph, expected.size()),
                          expected, QStringLiteral("tst_buttonpaint thin %1").arg(QTest::currentDataTag()));
}

void TestButtonPaint::glyphSitsInTheContentOfEachFace_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<int>("image");

    // A 16-pixel image in a 27-pixel button leaves 11 pixels, split into 5 before and 6 after. The
    // two sunken faces move the image one pixel right and down, to (6, 6).
    QTest::newRow("up shows image 0 at (5, 5)") << int(bfUp) << QPoint(5, 5) << 0;
    QTest::newRow("disabled shows image 1 at (5, 5)") << int(bfDisabled) << QPoint(5, 5) << 1;
    QTest::newRow("pressed shows image 0 at (6, 6)") << int(bfPressed) << QPoint(6, 6) << 0;
    QTest::newRow("latched shows image 0 over the pattern at (6, 6)")
        << int(bfLatched) << QPoint(6, 6) << 0;
}

void TestButtonPaint::glyphSitsInTheContentOfEachFace()
{
    QFETCH(int, face);
    QFETCH(QPoint, corner);
    QFETCH(int, image);

    const QImage strip = twoImageStrip();
    TButtonGlyph glyph({});
    glyph.AssignStrip(strip);
    const QImage actual = paint(lookOf(TButtonFace(face)), glyph, QSize(27, 27));

    QImage expected = expectedButton(TButtonFace(face), QSize(27, 27), kFace);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Image 1 starts at x = 16 of the strip. The disabled face shows it in its own
            // colours, since the strip brings a second image.
            const QRgb source = strip.pixel(image * 16 + x, y);
            const QPoint p = corner + QPoint(x, y);
            // Olive is the transparent colour. Under a latched image the pattern already in the
            // expected picture has to stay, so those pixels are left alone.
            if (source != kOlive)
                expected.setPixel(p, source);
            else if (face != bfLatched)
                expected.setPixel(p, kFace); // the glyph face colour
        }
    QUILLET_COMPARE_IMAGE(actual, expected,
                          QStringLiteral("tst_buttonpaint glyph %1").arg(faceName(TButtonFace(face))));
}

// p0 is the right-angled corner, p1 the end of the upright leg and p2 that of the flat one. For
// up, 23 - 18 gives legs of five; for pressed, 24 - 18 gives six; for latched, 22 - 18 gives four.
void TestButtonPaint::dogEarHasItsVerticesAndColours_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QPoint>("p0");
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    QTest::addColumn<QRgb>("outline");

    QTest::newRow("up: legs of five outlined in shadow")
        << int(bfUp) << QPoint(23, 23) << QPoint(23, 18) << QPoint(18, 23) << kShadow;
    QTest::newRow("disabled: as up")
        << int(bfDisabled) << QPoint(23, 23) << QPoint(23, 18) << QPoint(18, 23) << kShadow;
    QTest::newRow("pressed: legs of six outlined in the button colour")
        << int(bfPressed) << QPoint(24, 24) << QPoint(24, 18) << QPoint(18, 24) << kOwn;
    QTest::newRow("latched: legs of four outlined in highlight")
        << int(bfLatched) << QPoint(22, 22) << QPoint(22, 18) << QPoint(18, 22) << kHighlight;
}

void TestButtonPaint::dogEarHasItsVerticesAndColours()
{
    QFETCH(int, face);
    QFETCH(QPoint, p0);
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QFETCH(QRgb, outline);

    const QRgb fill = qRgb(0xFF, 0, 0);
    TButtonGlyph glyph({});
    ButtonLook look = lookOf(TButtonFace(face), kOwnColor);
    look.dogEar = true;
    // Red, since this value has its red part in the lowest byte; it matches the fill above.
    look.dogEarColor = 0x000000FF;
    look.dogEarSize = 1;
    const QImage actual = paint(look, glyph, QSize(27, 27));
    const QString name =
        QStringLiteral("tst_buttonpaint dog-ear %1").arg(faceName(TButtonFace(face)));

    // Outside the triangle's bounding box the face is untouched.
    QImage expected = expectedButton(TButtonFace(face), QSize(27, 27), kOwn);
    // QRect includes both corner points: for up the box runs from (18, 18) to (23, 23).
    const QRect box(QPoint(p2.x(), p1.y()), p0);
    // Copying the painted pixels takes the box out of the comparison, so the slanted edge may fall
    // as the painter draws it. The single pixels below then check the triangle.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            expected.setPixel(x, y, actual.pixel(x, y));
    QUILLET_COMPARE_IMAGE(actual, expected, name);

    QCOMPARE(actual.pixel(p0), outline);
    QCOMPARE(actual.pixel(p1), outline);
    QCOMPARE(actual.pixel(p2), outline);
    QCOMPARE(actual.pixel(p0.x(), p1.y() + 2), outline); // the upright leg
    QCOMPARE(actual.pixel(p2.x() + 2, p0.y()), outline); // the flat leg
    // One step in from the corner lies clearly inside, even for the smallest triangle with legs of
    // four.
    QCOMPARE(actual.pixel(p0 - QPoint(1, 1)), fill);
}

void TestButtonPaint::aLargeDogEarStaysOnTheButton()
{
    TButtonGlyph glyph({});
    ButtonLook look = lookOf(bfUp);
    look.dogEar = true;
    look.dogEarSize = 255;
    QImage actual = paint(look, glyph, QSize(27, 27), QSize(33, 31), QPoint(3, 2));
    // The button area is blanked after painting, so the comparison sees only the margin of 3
    // columns left and right and 2 rows above and below. A dog-ear of the largest size must leave
    // no trace there.
    QPainter(&actual).fillRect(QRect(3, 2, 27, 27), QColor(kSentinel));
    QImage expected(actual.size(), QImage::Format_RGB32);
    expected.fill(kSentinel);
    QUILLET_COMPARE_IMAGE(actual, expected, "tst_buttonpaint large dog-ear");
}

// Legs long enough to leave the image: the paint device's edge clips them, and what stays of
// them inside is still drawn, the corner included.
void TestButtonPaint::aDogEarCutOffByTheImageEdgeKeepsItsLegs_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QRgb>("outline");

    QTest::newRow("up with a size of 21, the first whose legs leave the image")
        << int(bfUp) << 21 << QPoint(23, 23) << kShadow;
    QTest::newRow("up with the largest size") << int(bfUp) << 255 << QPoint(23, 23) << kShadow;
    QTest::newRow("pressed with a size of 30") << int(bfPressed) << 30 << QPoint(24, 24) << kOwn;
    QTest::newRow("latched with a size of 30")
        << int(bfLatched) << 30 << QPoint(22, 22) << kHighlight;
}

void TestButtonPaint::aDogEarCutOffByTheImageEdgeKeepsItsLegs()
{
    QFETCH(int, face);
    QFETCH(int, size);
    QFETCH(QPoint, corner);
    QFETCH(QRgb, outline);

    TButtonGlyph glyph({});
    ButtonLook look = lookOf(TButtonFace(face), kOwnColor);
    look.dogEar = true;
    look.dogEarColor = 0x000000FF;
    look.dogEarSize = quint8(size);
    const QImage actual = paint(look, glyph, QSize(27, 27));

    // Pixels are listed one by one, because the slanted edge is not pinned here. The legs start at
    // 0, so they are expected to cross the rings at the top and left in the outline colour.
    QList<Pixel> legs;
    for (int y = 0; y <= corner.y(); ++y)
        legs.append({{corner.x(), y}, outline}); // the upright leg, up to the top edge
    for (int x = 0; x <= corner.x(); ++x)
        legs.append({{x, corner.y()}, outline}); // the flat leg, up to the left edge
    legs.append({corner - QPoint(1, 1), qRgb(0xFF, 0, 0)}); // inside, in DogEarColor
    QUILLET_COMPARE_PIXELS(actual, legs,
                           QStringLiteral("tst_buttonpaint clipped dog-ear %1 %2")
                               .arg(faceName(TButtonFace(face)))
                               .arg(size));
}

void TestButtonPaint::latchedPatternKeepsItsColoursUntilTheLastButtonGoes()
{
    TButtonGlyph glyph({});
    const ButtonLook look = lookOf(bfLatched);
    // x is odd and y even, so this is a face-coloured pixel, and at (3, 2) it lies inside the
    // shadow ring.
    const QPoint faceDot(3, 2); // a pattern pixel in the button face colour
    QCOMPARE(paint(look, glyph, QSize(27, 27)).pixel(faceDot), kFace);

    const QPalette pinned = QGuiApplication::palette();
    QPalette changed = pinned;
    changed.setColor(QPalette::Button, QColor(0xA0, 0xA0, 0xA0));
    QGuiApplication::setPalette(changed);
    // The pattern was built by the first paint and is reused, so the new palette does not show
    // yet.
    QCOMPARE(paint(look, glyph, QSize(27, 27)).pixel(faceDot), kFace);

    // Only the button from init() is registered, so this takes the count to none and the pattern
    // goes. Registering again right away keeps the balance for cleanup().
    unregisterButton();
    registerButton();
    const QRgb rebuilt = paint(look, glyph, QSize(27, 27)).pixel(faceDot);
    // The palette is restored before the comparison, because a failing QCOMPARE leaves the
    // function at once and later tests would then paint with the changed colours.
    QGuiApplication::setPalette(pinned);
    QCOMPARE(rebuilt, qRgb(0xA0, 0xA0, 0xA0));
}

void TestButtonPaint::captionTakesTheFontColourUnlessDisabled()
{
    TButtonGlyph glyph({});
    ButtonLook look = lookOf(bfUp);
    look.caption = QStringLiteral("&Go");
    const QImage up = paint(look, glyph, QSize(60, 24));
    // Only the face changes, so the two images differ by the disabled look alone.
    look.face = bfDisabled;
    const QImage disabled = paint(look, glyph, QSize(60, 24));

    auto count = [](const QImage &image, QRgb colour) {
        int n = 0;
        // The two outer pixels are skipped on each side: the shadow ring has the same gray as
        // disabled text and would be counted as caption.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    QVERIFY(count(up, kCaptionRed) > 0);
    QCOMPARE(count(disabled, kCaptionRed), 0);
    // White can only come from the embossed text here, because the highlight of the rings is 0xE8
    // and not white.
    QVERIFY(count(disabled, kWhite) > 0);
    QVERIFY(count(disabled, qRgb(0x80, 0x80, 0x80)) > 0);
}

QTEST_MAIN(TestButtonPaint)
#include "tst_buttonpaint.moc"

/*
 * Renders widgets to images and compares them with expected pixels, producing a message that a
 * test can fail with. A whole-image comparison is turned into a list of pixels and handed to the
 * same check as hand-picked ones, so both report a differing pixel alike and save the actual
 * image.
 */
#include "pixels.h"

#include <QDir>
#include <QRegularExpression>
#include <QWidget>

namespace quillet::test {

QString hex(QRgb rgb)
{
    // Padded with zeros to six digits, so pure blue gives #0000ff.
    return QStringLiteral("#%1").arg(rgb & RGB_MASK, 6, 16, QLatin1Char('0'));
}

namespace {

QString savedAs(const QImage &image, const QString &name)
{
    QString file = name;
    // Each run of other characters becomes one underscore, so "button: up" gives button_up and no
    // path separator gets into the file name.
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    const QString path = QDir(QDir::tempPath()).filePath(file + QStringLiteral(".png"));
    image.save(path);
    return path;
}

} // namespace

QImage renderWidget(QWidget *widget, int ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    // Painting is scaled by this, so a 10 x 5 widget at ratio 2 covers the 20 x 10 pixels instead
    // of one corner.
    image.setDevicePixelRatio(ratio);
    image.fill(kSentinel);
    widget->render(&image);
    return image;
}

QImage withFocusDots(QImage image, const QRect &frame)
{
    // QRect's right and bottom still belong to the rectangle, hence <=. A 3 x 3 frame at (0, 0)
    // gets dots at its four corners only.
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const bool edge = x == frame.left() || x == frame.right() || y == frame.top()
                || y == frame.bottom();
            if (edge && (x + y) % 2 == 0)
                image.setPixel(x, y, image.pixel(x, y) ^ 0x00FFFFFF);
        }
    return image;
}

bool hasPixels(const QImage &actual, const QList<Pixel> &expected, const QString &name,
               QByteArray &message)
{
    QString problem;
    for (const Pixel &pixel : expected) {
        // Checked first, because QImage::pixel has no meaningful result outside the image.
        if (!actual.rect().contains(pixel.at)) {
            problem = QStringLiteral("pixel (%1, %2) lies outside the %3 x %4 image")
                          .arg(pixel.at.x())
                          .arg(pixel.at.y())
                          .arg(actual.width())
                          .arg(actual.height());
            break;
        }
        const QRgb got = actual.pixel(pixel.at) & RGB_MASK;
        if (got != (pixel.rgb & RGB_MASK)) {
            problem = QStringLiteral("pixel (%1, %2) is %3, expected %4")
                          .arg(pixel.at.x())
                          .arg(pixel.at.y())
                          .arg(hex(got), hex(pixel.rgb));
            break;
        }
    }
    if (problem.isEmpty())
        return true;
    message = (problem + QStringLiteral(" (actual image saved to %1)").arg(savedAs(actual, name)))
                  .toLocal8Bit();
    return false;
}

bool sameImage(const QImage &actual, const QImage &expected, const QString &name,
               QByteArray &message)
{
    // Needed up front: a larger actual image would otherwise pass, as only the expected pixels are
    // looked up.
    if (actual.size() != expected.size()) {
        message = QStringLiteral("the image is %1 x %2, expected %3 x %4 (saved to %5)")
                      .arg(actual.width())
                      .arg(actual.height())
                      .arg(expected.width())
                      .arg(expected.height())
                      .arg(savedAs(actual, name))
                      .toLocal8Bit();
        return false;
    }
    QList<Pixel> pixels;
    // Widened before multiplying, so that the product is not computed in int.
    pixels.reserve(qsizetype(expected.width()) * expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            pixels.append({{x, y}, expected.pixel(x, y)});
    return hasPixels(actual, pixels, name, message);
}

} // namespace quillet::test

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace quillet::test {

// Filled into an image before a paint, so a pixel the paint missed stands out.
inline constexpr QRgb kSentinel = qRgb(0x12, 0x34, 0x56);

// "#rrggbb", alpha aside, for messages and row names.
QString hex(QRgb rgb);

// The widget rendered into an image filled with the sentinel, at a device pixel ratio of
// ratio: the image is ratio times the widget's size.
QImage renderWidget(QWidget *widget, int ratio = 1);

// The image with the dots of a focus frame on the rectangle inverted: the edge pixels whose
// x + y is even, each once.
QImage withFocusDots(QImage image, const QRect &frame);

// One pixel a test expects.
struct Pixel {
    QPoint at;
    QRgb rgb;
};

// Whether the image holds the expected pixels, alpha aside. When not, message names the
// first pixel that differs and the image is saved as <name>.png in the temporary directory.
bool hasPixels(const QImage &actual, const QList<Pixel> &expected, const QString &name,
               QByteArray &message);

// hasPixels for every pixel of expected, which must be of the same size.
bool sameImage(const QImage &actual, const QImage &expected, const QString &name,
               QByteArray &message);

} // namespace quillet::test

// Fail the test with the first differing pixel and keep the actual image for a look.
#define QUILLET_COMPARE_IMAGE(actual, expected, name)                                          \
    do {                                                                                       \
        QByteArray message_;                                                                   \
        if (!quillet::test::sameImage((actual), (expected), (name), message_))                 \
            QFAIL(message_.constData());                                                       \
    } while (false)

#define QUILLET_COMPARE_PIXELS(actual, expected, name)                                         \
    do {                                                                                       \
        QByteArray message_;                                                                   \
        if (!quillet::test::hasPixels((actual), (expected), (name), message_))                 \
            QFAIL(message_.constData());                                                       \
    } while (false)

#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace quillet::pixeltest {

// Compares two images pixel by pixel; when they differ the actual image is saved to the
// temporary directory and the first differing pixel is described in message.
inline bool sameImage(const QImage &actual, const QImage &expected, const QString &name,
                      QByteArray &message)
{
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    if (a.size() != e.size()) {
        message = "sizes differ";
    } else {
        for (int y = 0; y < a.height() && message.isEmpty(); ++y)
            for (int x = 0; x < a.width() && message.isEmpty(); ++x)
                if (a.pixel(x, y) != e.pixel(x, y))
                    message = QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                  .arg(x)
                                  .arg(y)
                                  .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                  .arg(e.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                  .toLatin1();
    }
    if (message.isEmpty())
        return true;
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString path = QDir(QDir::tempPath()).filePath(file + QStringLiteral(".png"));
    actual.save(path);
    message += " (actual image saved to " + path.toLocal8Bit() + ")";
    return false;
}

} // namespace quillet::pixeltest

// Fails the test with the first differing pixel and keeps the actual image for a look.
#define QUILLET_COMPARE_IMAGE(actual, expected, name)                                          \
    do {                                                                                       \
        QByteArray message_;                                                                   \
        if (!quillet::pixeltest::sameImage((actual), (expected), (name), message_))           \
            QFAIL(message_.constData());                                                       \
    } while (false)

#include "pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian32(QByteArray &bytes, int at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

void putBigEndian16(QByteArray &bytes, int at, quint16 value)
{
    qToBigEndian(value, bytes.data() + at);
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    putBigEndian32(bytes, 0, value);
    return bytes;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    return bigEndian32(quint32(data.size())) + body + bigEndian32(crc32(body));
}

QByteArray littleEndian16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

} // namespace

QByteArray pictureBytes(const QSize &size, const QColor &color, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString writeFile(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString writePicture(const QString &dir, const QString &name, const QSize &size,
                     const QColor &color, const char *format)
{
    return writeFile(dir, name, pictureBytes(size, color, format));
}

QByteArray pngClaiming(const QSize &size)
{
    // The signature, then IHDR: its length, its type at 12, width and height at 16 and 20,
    // and its check sum over type and data at 29.
    QByteArray bytes = pictureBytes({8, 8}, Qt::gray, "PNG");
    putBigEndian32(bytes, 16, quint32(size.width()));
    putBigEndian32(bytes, 20, quint32(size.height()));
    putBigEndian32(bytes, 29, crc32(bytes.mid(12, 17)));
    return bytes;
}

QByteArray jpegClaiming(const QSize &size)
{
    // The baseline frame header: its marker, length and precision, then height and width.
    QByteArray bytes = pictureBytes({16, 16}, Qt::gray, "JPEG");
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        qFatal("no baseline frame header in the JPEG");
    putBigEndian16(bytes, int(frame) + 5, quint16(size.height()));
    putBigEndian16(bytes, int(frame) + 7, quint16(size.width()));
    return bytes;
}

QByteArray pngBomb(const QSize &size)
{
    // One bit a pixel of grey, every row its filter byte and then zeros.
    const QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()))
        + QByteArray("\x01\x00\x00\x00\x00", 5);
    const QByteArray rows(qsizetype(size.height()) * (1 + (size.width() + 7) / 8), '\0');
    // qCompress puts the length before the zlib stream that PNG keeps.
    const QByteArray data = qCompress(rows, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", data) + pngChunk("IEND", {});
}

QByteArray gifWithOnePixelFrame(const QSize &screen)
{
    // The screen with a table of two colours, then a frame of one pixel at its top left: LZW
    // codes of three bits, the clear code, 0 for the pixel's colour, and the end code.
    const QSize frame(1, 1);
    return QByteArray("GIF89a") + littleEndian16(screen.width()) + littleEndian16(screen.height())
        + QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\x00\xff\xff\xff", 6)
        + QByteArray("\x2c\x00\x00\x00\x00", 5) + littleEndian16(frame.width())
        + littleEndian16(frame.height()) + QByteArray("\x00\x02\x02\x44\x01\x00\x3b", 7);
}

#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

// Picture files for the picture window's tests, written into a test's own directory.

// A picture of one colour in that format; returns the file's path.
QString writePicture(const QString &dir, const QString &name, const QSize &size,
                     const QColor &color, const char *format = "PNG");

// The bytes of a picture file of one colour.
QByteArray pictureBytes(const QSize &size, const QColor &color, const char *format);

// A PNG file whose header claims that size, its pixels being those of a small picture.
QByteArray pngClaiming(const QSize &size);

// A JPEG file whose frame header claims that size, its data being that of a small picture.
QByteArray jpegClaiming(const QSize &size);

// A PNG file of that size that is truly that large once inflated, however small the file.
QByteArray pngBomb(const QSize &size);

// A GIF file of that screen size whose only frame is one pixel at its top left.
QByteArray gifWithOnePixelFrame(const QSize &screen);

// Writes bytes to a file; returns its path.
QString writeFile(const QString &dir, const QString &name, const QByteArray &bytes);

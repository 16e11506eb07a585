/*
 * A check that fails in require throws, and the exception unwinds through the file and picture
 * helpers and the write callback to runWriter, which turns it into an exit code.
 */
#include "pagewriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace quillet::test {

void require(bool condition, const QString &what)
{
    if (!condition)
        throw std::runtime_error(what.toStdString());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The result goes unchecked because a folder that could not be made shows up as a failed open
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, since write returns the number of bytes taken, or -1.
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "cannot write " + path);
}

void writePicture(const QString &path, const QSize &size, const QRect &sea, const QRect &sun)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x00, 0x80, 0x00));
    QPainter painter(&picture);
    painter.fillRect(sea, QColor(0x00, 0x00, 0xFF));
    // Painted last, so the sun covers the sea where the two overlap.
    painter.fillRect(sun, QColor(0xFF, 0xFF, 0x00));
    // The painter must let go of the image before it is saved.
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    require(picture.save(path, "PNG"), "cannot write the picture " + path);
}

int runWriter(const char *program, const std::function<void()> &write)
{
    try {
        write();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
    return 0;
}

int runFolderWriter(int argc, char *argv[], const std::function<void(const QDir &)> &write)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    // Capturing by reference is enough, as runWriter calls the lambda before it returns.
    return runWriter(argv[0], [&] { write(QDir(QString::fromLocal8Bit(argv[1]))); });
}

} // namespace quillet::test

/*
 * Opens a picture file without waiting, judges it by the opened descriptor and turns its bytes
 * into an image. The constructor leaves either a descriptor with its stamp or an error. readHeader
 * and readAll need that descriptor; each rewinds it, so their order is free, but they share its
 * offset and must not run at the same time. decodePicture works only on the bytes and format
 * handed to it and needs no open file.
 */
#include "picturefile.h"

#include "geometry.h"

#include "platform/paths.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

QString cannotShow(const QString &name, const QString &reason)
{
    return QStringLiteral("Cannot show the picture %1: %2.").arg(name, reason);
}

QString notAPicture(const QString &name)
{
    return QStringLiteral("%1 is not a picture file.").arg(name);
}

QString unknownFormat(const QString &name)
{
    return QStringLiteral("%1 is not in a picture format Quillet can read.").arg(name);
}

// Why open() refused the file.
QString openError(const QString &name, int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("%1 does not exist.").arg(name);
    case EACCES:
    case EPERM:
        return QStringLiteral("You have no permission to read %1.").arg(name);
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
        return notAPicture(name);
    default:
        return cannotShow(name, QString::fromLocal8Bit(std::strerror(error)));
    }
}

// An empty result means a regular file, and the constructor then goes on.
QString statError(const QString &name, const struct stat &status)
{
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is a folder, not a picture file.").arg(name);
    return notAPicture(name);
}

// Only a clause, without capital or full stop, because cannotShow sets it after a colon: "Cannot
// show the picture a.png: it is 40000 x 30000 pixels, more than 256 MB to hold."
QString tooBig(const QSize &size)
{
    return QStringLiteral("it is %1 x %2 pixels, more than %3 MB to hold")
        .arg(size.width())
        .arg(size.height())
        .arg(kPictureLimitMb);
}

} // namespace

OpenedPicture::OpenedPicture(const QString &path)
    : m_path(path)
{
    const QString name = fileNameOfPath(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer, maybe for ever.
    m_fd = ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = openError(name, errno);
        return;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) != 0)
        m_error = cannotShow(name, QString::fromLocal8Bit(std::strerror(errno)));
    else
        m_error = statError(name, status);
    // Both failures above leave the descriptor open. Setting it to -1 makes isOpen() false and
    // keeps the destructor from closing the number again, which another file may have by then.
    if (!m_error.isEmpty()) {
        ::close(std::exchange(m_fd, -1));
        return;
    }
    m_stamp = {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
               qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

OpenedPicture::~OpenedPicture()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The descriptor has one owner: the source is left with -1, so its destructor closes nothing.
OpenedPicture::OpenedPicture(OpenedPicture &&other) noexcept
    : m_path(std::move(other.m_path))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_stamp(other.m_stamp)
    , m_format(std::move(other.m_format))
    , m_canDecodeScaled(other.m_canDecodeScaled)
    , m_error(std::move(other.m_error))
{
}

QSize OpenedPicture::readHeader()
{
    // The QFile only borrows the descriptor and leaves it open. An earlier read may have moved the
    // offset, hence the seek to the start.
    QFile file;
    if (!file.open(m_fd, QIODevice::ReadOnly, QFile::DontCloseHandle) || !file.seek(0)) {
        m_error = cannotShow(fileNameOfPath(m_path), file.errorString());
        return {};
    }
    // The name's suffix is only a hint; the file's first bytes decide.
    QImageReader reader(&file, QFileInfo(m_path).suffix().toLatin1());
    if (!reader.canRead()) {
        m_error = unknownFormat(fileNameOfPath(m_path));
        return {};
    }
    m_format = reader.format();
    m_canDecodeScaled = reader.supportsOption(QImageIOHandler::ScaledSize);
    // Some formats tell no size here, which sets no error; PictureLoader therefore tests error(),
    // not the size.
    return reader.size();
}

QByteArray OpenedPicture::readAll()
{
    QFile file;
    if (!file.open(m_fd, QIODevice::ReadOnly, QFile::DontCloseHandle) || !file.seek(0))
        return {};
    return file.readAll();
}

PictureFile decodePicture(const QByteArray &bytes, const QByteArray &format, const QString &name,
                          const QSize &reduced)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // In megabytes, and static in QImageReader, so it holds for readers on other threads too.
    reader.setAllocationLimit(kPictureLimitMb);
    if (!reader.canRead())
        return {{}, {}, unknownFormat(name)};
    const QSize natural = reader.size();
    // A given reduced size is taken as it is. With neither that nor a known natural size, decoded
    // stays invalid and the picture is read whole, held only by the allocation limit.
    const QSize decoded =
        reduced.isValid() || !natural.isValid()
            ? reduced
            : decodeSize(natural, qint64(kPictureLimitMb) * 1024 * 1024,
                         reader.supportsOption(QImageIOHandler::ScaledSize));
    if (natural.isValid() && decoded.isEmpty() && !reduced.isValid())
        return {{}, {}, cannotShow(name, tooBig(natural))};
    // For a first look at 1000 x 750 of an 8000 x 6000 picture this is true: the image gets 1000 x
    // 750 pixels while the size returned stays 8000 x 6000, which map coordinates count in.
    const bool scaled = decoded.isValid() && decoded != natural;
    if (scaled)
        reader.setScaledSize(decoded);
    QImage image = reader.read();
    // Some formats scale only after decoding whole, which the limit then refuses.
    if (image.isNull())
        return {{}, {}, cannotShow(name, scaled && !reduced.isValid()
                                             ? QStringLiteral("%1 (%2)").arg(tooBig(natural),
                                                                             reader.errorString())
                                             : reader.errorString())};
    // A picture decoded whole has the size it decoded to, whatever its header said.
    const QSize size = scaled ? natural : image.size();
    return {std::move(image), size, {}};
}

} // namespace quillet

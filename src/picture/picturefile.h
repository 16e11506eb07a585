#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <compare>

namespace quillet {

// A picture as read from its file: the image, decoded smaller than the picture's own size
// when that would not fit in memory or when it is a first quick look, and the picture's
// size, which is what the map's coordinates count in. When the file cannot be shown, the
// image is null and error says why.
struct PictureFile {
    QImage image;
    QSize size;
    QString error;
};

// The most memory one decoded picture may take.
inline constexpr int kPictureLimitMb = 256;

// What tells a file saved again from the one read before.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 bytes = 0;
    qint64 modifiedNs = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// A picture file opened for reading. Opening never waits: anything but a regular file (a
// FIFO, a socket, a device, a folder) is refused, judged on the opened file itself, so a
// file replaced after it was listed is judged as what it is now.
class OpenedPicture {
public:
    explicit OpenedPicture(const QString &path);
    ~OpenedPicture();
    OpenedPicture(OpenedPicture &&other) noexcept;
    OpenedPicture &operator=(OpenedPicture &&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Why the file cannot be read, naming it; empty when it is open.
    const QString &error() const { return m_error; }
    const FileStamp &stamp() const { return m_stamp; }

    // The picture's size and format from its header alone; an invalid size when no reader
    // knows the format, with the reason in error().
    QSize readHeader();
    // The format the header named, for decodePicture.
    const QByteArray &format() const { return m_format; }
    // Whether that format decodes straight to a smaller size.
    bool canDecodeScaled() const { return m_canDecodeScaled; }
    // All the file's bytes, read from its start.
    QByteArray readAll();

private:
    QString m_path;
    int m_fd = -1;
    FileStamp m_stamp;
    QByteArray m_format;
    bool m_canDecodeScaled = false;
    QString m_error;
};

// Decodes a picture file's bytes in that format: whole within the memory limit, or, given a
// reduced size, at that size for a quick first look. name is the file's name for messages.
PictureFile decodePicture(const QByteArray &bytes, const QByteArray &format, const QString &name,
                          const QSize &reduced = {});

} // namespace quillet

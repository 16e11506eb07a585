#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quillet {

// A picture as read from its file: the image, decoded smaller than the file's own size when
// that would not fit in memory, and the file's size, which is what the map's coordinates
// count in. When the file cannot be shown, the image is null and error says why.
struct PictureFile {
    QImage image;
    QSize size;
    QString error;
};

// The most memory one decoded picture may take.
inline constexpr int kPictureLimitMb = 256;

PictureFile readPictureFile(const QString &path);

} // namespace quillet

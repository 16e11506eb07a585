#include "picturesize.h"

#include <QFileInfo>
#include <QImageReader>

namespace quillet {

std::optional<QSize> pictureSizeOf(const QString &path)
{
    // Anything but a regular file could hold the reader up.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    const QSize size = reader.size();
    return size.isValid() ? std::optional(size) : std::nullopt;
}

} // namespace quillet

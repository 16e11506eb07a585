#include "picturefile.h"

#include "geometry.h"

#include "platform/paths.h"

#include <QImageReader>

namespace quillet {

namespace {

PictureFile refused(const QString &path, const QString &reason)
{
    return {{}, {}, QStringLiteral("Cannot show the picture %1: %2.")
                        .arg(fileNameOfPath(path), reason)};
}

} // namespace

PictureFile readPictureFile(const QString &path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(kPictureLimitMb);
    const QSize natural = reader.size();
    if (natural.isValid()) {
        const bool canScale = reader.supportsOption(QImageIOHandler::ScaledSize);
        const QSize decoded = decodeSize(natural, qint64(kPictureLimitMb) * 1024 * 1024, canScale);
        if (decoded.isEmpty())
            return refused(path, QStringLiteral("it is %1 x %2 pixels, more than %3 MB to hold")
                                     .arg(natural.width())
                                     .arg(natural.height())
                                     .arg(kPictureLimitMb));
        if (decoded != natural)
            reader.setScaledSize(decoded);
    }
    QImage image = reader.read();
    if (image.isNull())
        return refused(path, reader.errorString());
    const QSize size = natural.isValid() ? natural : image.size();
    return {std::move(image), size, {}};
}

} // namespace quillet

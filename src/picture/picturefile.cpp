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

QString tooBig(const QSize &size)
{
    return QStringLiteral("it is %1 x %2 pixels, more than %3 MB to hold")
        .arg(size.width())
        .arg(size.height())
        .arg(kPictureLimitMb);
}

} // namespace

PictureFile readPictureFile(const QString &path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(kPictureLimitMb);
    const QSize natural = reader.size();
    const QSize decoded =
        natural.isValid() ? decodeSize(natural, qint64(kPictureLimitMb) * 1024 * 1024,
                                       reader.supportsOption(QImageIOHandler::ScaledSize))
                          : natural;
    if (natural.isValid() && decoded.isEmpty())
        return refused(path, tooBig(natural));
    if (decoded != natural)
        reader.setScaledSize(decoded);
    QImage image = reader.read();
    // Some formats scale only after decoding whole, which the limit then refuses.
    if (image.isNull())
        return refused(path, decoded == natural
                                 ? reader.errorString()
                                 : QStringLiteral("%1 (%2)").arg(tooBig(natural),
                                                                 reader.errorString()));
    const QSize size = natural.isValid() ? natural : image.size();
    return {std::move(image), size, {}};
}

} // namespace quillet

#include "foldericons.h"

#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace quillet {

namespace {

// The classic style's folder pictures are PNG files among Qt's own resources. Asking the
// style for them reads them with format detection, which asks every image-format plugin
// about each file and so loads them all; read as PNG alone they cost a fraction of that.
// Where the pictures are not found the style is asked after all.
QIcon folder(const QWidget &widget, const char *file, QStyle::StandardPixmap standard)
{
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/")
                            + QLatin1String(file),
                        "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? widget.style()->standardIcon(standard, nullptr, &widget)
                          : QIcon(QPixmap::fromImage(image));
}

} // namespace

FolderIcons folderIcons(const QWidget &widget)
{
    return {folder(widget, "diropen-16.png", QStyle::SP_DirOpenIcon),
            folder(widget, "dirclosed-16.png", QStyle::SP_DirClosedIcon)};
}

} // namespace quillet

#include "designfonts.h"

namespace quillet {

namespace {

QFont pixelFont(const QString &family, int pixelHeight)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont windowFont()
{
    return pixelFont(QStringLiteral("Liberation Sans"), 11);
}

QFont browseFont()
{
    QFont font = pixelFont(QStringLiteral("Liberation Serif"), 13);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace quillet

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
    // Narrowed by a twentieth to the design's widths: "Visited Link" in 54 pixels.
    QFont font = pixelFont(QStringLiteral("Liberation Sans"), 11);
    font.setStretch(95);
    return font;
}

QFont browseFont()
{
    QFont font = pixelFont(QStringLiteral("Liberation Serif"), 13);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace quillet

/*
 * Cuts a strip into one image per button face, recolours it for that face and paints it beside the
 * caption. AssignStrip sets the strip and what is derived from it; Render lays out both parts and
 * asks ImageFor for a slot, which builds the image on first use and remembers the slot in m_index.
 * The list holding the images is taken from the shared cache with the first image and given back
 * by DropImages. That runs whenever the strip or the count changes, since both decide the size and
 * content of the images.
 */
#include "buttonglyph.h"

#include "buttonstate.h"
#include "glyphcache.h"
#include "glyphlayout.h"
#include "glyphlist.h"
#include "platformui/systemcolors.h"

#include <QPainter>

namespace quillet {

namespace {

constexpr int kMaxImages = 4;

bool isMonochrome(const QImage &image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
}

// The colour of the bottom-left pixel; white for a monochrome strip.
ColorValue transparentColorOf(const QImage &strip)
{
    if (isMonochrome(strip))
        return clWhite;
    const QRgb pixel = strip.pixel(0, strip.height() - 1);
    // Red goes into the low byte and blue into the third, the reverse of QRgb: a pure red pixel,
    // 0xFF0000, becomes 0x0000FF.
    return ColorValue(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
}

QRgb rgbOf(ColorValue value)
{
    // The mask drops the alpha byte, so colours are compared by red, green and blue alone.
    return toQColor(value).rgb() & RGB_MASK;
}

// The source with every pixel of the transparent colour turned into the face colour.
QImage onFace(const QImage &source, ColorValue transparent, ColorValue face)
{
    const QRgb from = rgbOf(transparent);
    const QRgb to = toQColor(face).rgb();
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == from)
                line[x] = to;
    }
    return image;
}

// Black parts of the picture in button shadow with a white edge one pixel down and right;
// every other colour vanishes into the face colour.
QImage disabledImage(const QImage &source, ColorValue face)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width();
    const int h = picture.height();
    auto isBlack = [&](int x, int y) { return (picture.pixel(x, y) & RGB_MASK) == 0; };

    QImage image(w, h, QImage::Format_RGB32);
    image.fill(toQColor(face));
    const QRgb edge = toQColor(clWhite).rgb();
    // The white edge is drawn before the shadow, because the edge of one black pixel may fall on
    // its black neighbour, which must end up in shadow. Both loops stop one short since the edge
    // lands at x + 1, y + 1.
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x)
            if (isBlack(x, y))
                image.setPixel(x + 1, y + 1, edge);
    const QRgb shadow = toQColor(clBtnShadow).rgb();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (isBlack(x, y))
                image.setPixel(x, y, shadow);
    return image;
}

} // namespace

TButtonGlyph::TButtonGlyph(std::function<void()> changed)
    : m_changed(std::move(changed))
{
    TGlyphCache::obtain();
}

TButtonGlyph::~TButtonGlyph()
{
    DropImages();
    TGlyphCache::releaseIfEmpty();
}

void TButtonGlyph::AssignStrip(const QImage &strip)
{
    DropImages();
    m_strip = strip;
    if (!strip.isNull() && strip.height() > 0) {
        m_transparentColor = transparentColorOf(strip);
        // A zero-wide strip has no image to count and keeps the count it had.
        const int count = strip.width() / strip.height();
        // Only a width that is a whole multiple of the height sets the count: 64 by 16 gives 4, 80
        // by 16 gives 5 and falls back to 1, and 40 by 16 leaves the count as it was.
        if (strip.width() % strip.height() == 0 && count > 0)
            m_imageCount = count > kMaxImages ? 1 : count;
    }
    if (m_changed)
        m_changed();
}

void TButtonGlyph::SetImageCount(int count)
{
    if (count == m_imageCount || count < 1)
        return;
    DropImages();
    m_imageCount = count;
}

void TButtonGlyph::DropImages()
{
    if (!m_list)
        return;
    for (int &index : m_index) {
        if (index != -1)
            m_list->FreeSlot(index);
        index = -1;
    }
    TGlyphCache::obtain().GiveBack(m_list);
    m_list = nullptr;
}

QSize TButtonGlyph::glyphSize() const
{
    if (m_strip.width() == 0 || m_strip.height() == 0)
        return {0, 0};
    return {m_strip.width() / m_imageCount, m_strip.height()};
}

int TButtonGlyph::ImageFor(TButtonFace face)
{
    // With fewer than three images the pressed look is the up look, slot included.
    if (face == bfPressed && m_imageCount < 3)
        face = bfUp;
    // A reference, so that the slot assigned below stays in m_index for the next paint.
    int &index = m_index[size_t(face)];
    if (index != -1)
        return index;

    const QSize size = glyphSize();
    if (!m_list)
        m_list = TGlyphCache::obtain().ListFor(size.width(), size.height());
    const QImage image = buildImage(face, size.width());
    // The latched image keeps its transparent colour so that the pattern shows through; the images
    // of the other faces already have the face colour painted in.
    index = face == bfLatched ? m_list->AddTransparent(image, m_transparentColor)
                              : m_list->AddOpaque(image);
    return index;
}

QImage TButtonGlyph::buildImage(TButtonFace face, int imageWidth) const
{
    // The ordinal of the face picks the image, and a strip too short for it gives its first: with
    // two images, bfLatched (3) uses image 0.
    const int k = face < m_imageCount ? face : 0;
    const QImage source = m_strip.copy(k * imageWidth, 0, imageWidth, m_strip.height());
    if (face == bfLatched)
        return source;
    if (face == bfDisabled && m_imageCount == 1)
        return disabledImage(source, glyphFaceColor());
    return onFace(source, m_transparentColor, glyphFaceColor());
}

QSize TButtonGlyph::captionSize(QPainter &painter, const QString &caption)
{
    if (caption.isEmpty())
        return {0, 0};
    if (caption != m_measuredCaption || painter.font() != m_measuredFont) {
        m_measuredCaption = caption;
        m_measuredFont = painter.font();
        m_measuredSize = painter.fontMetrics().size(Qt::TextShowMnemonic, caption);
    }
    return m_measuredSize;
}

QRect TButtonGlyph::Render(QPainter &painter, const QRect &content, const QString &caption,
                           TButtonLayout layout, int margin, int spacing, TButtonFace face)
{
    const QSize glyph = glyphSize();
    const GlyphPlacement place =
        placeGlyph(content, glyph, captionSize(painter, caption), layout, margin, spacing);

    // The size is also empty when the count exceeds the strip's width, as 3 / 4 gives a width of
    // 0. ImageFor has to run before m_list is used, which is null until an image is built.
    if (!glyph.isEmpty()) {
        const int slot = ImageFor(face); // takes the image list on the first paint
        m_list->draw(painter, place.glyph.x(), place.glyph.y(), slot);
    }

    painter.setBrush(Qt::NoBrush);
    if (face == bfDisabled) {
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        painter.setPen(toQColor(clWhite));
        // The white copy, one pixel down and right, goes first so that the grey text lies over it
        // and looks engraved.
        painter.drawText(place.caption.translated(1, 1), kFlags, caption);
        painter.setPen(toQColor(clGray));
        painter.drawText(place.caption, kFlags, caption);
    } else {
        painter.drawText(place.caption, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         caption);
    }
    return place.caption;
}

} // namespace quillet

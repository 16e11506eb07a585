/*
 * Keeps images of one size in numbered slots and paints them by number. Both add methods convert
 * the pixels first and then share one storing step, which keeps the slot bits, the used count and
 * the image vector in agreement.
 */
#include "glyphlist.h"

#include "platformui/systemcolors.h"

#include <QPainter>

namespace quillet {

TGlyphList::TGlyphList(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

int TGlyphList::AddOpaque(const QImage &image)
{
    return store(image.convertToFormat(QImage::Format_RGB32));
}

int TGlyphList::AddTransparent(const QImage &image, ColorValue transparentColor)
{
    // Alpha is masked off here and below, so only red, green and blue decide a match.
    const QRgb transparent = toQColor(transparentColor).rgb() & RGB_MASK;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        // A match becomes 0, fully clear; other pixels get full alpha, whatever they had before.
        for (int x = 0; x < masked.width(); ++x)
            line[x] = (line[x] & RGB_MASK) == transparent ? 0 : (line[x] | ~RGB_MASK);
    }
    return store(masked.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

int TGlyphList::store(QImage image)
{
    Q_ASSERT(image.width() == m_width && image.height() == m_height);
    int slot = m_used.firstClear();
    if (slot == -1) {
        slot = m_used.size();
        m_used.setSize(slot + 1);
        m_images.resize(size_t(slot + 1));
    }
    m_used.setBit(slot);
    ++m_usedCount;
    m_images[size_t(slot)] = std::move(image);
    return slot;
}

void TGlyphList::FreeSlot(int slot)
{
    if (!m_used.testBit(slot))
        return;
    m_used.clearBit(slot);
    --m_usedCount;
    // Releases the pixels but keeps the vector entry, so other slot numbers stay valid.
    m_images[size_t(slot)] = QImage();
}

void TGlyphList::draw(QPainter &painter, int x, int y, int slot) const
{
    if (m_used.testBit(slot))
        painter.drawImage(x, y, m_images[size_t(slot)]);
}

} // namespace quillet

#pragma once

#include "bitpool.h"
#include "platform/colorvalue.h"

#include <QImage>

#include <vector>

class QPainter;

namespace quillet {

// Images of one fixed size, addressed by slot. A slot holds either an opaque image or one
// with transparent pixels. Freed slots are reused before the list grows; it never shrinks.
class TGlyphList {
public:
    TGlyphList(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    int AddOpaque(const QImage &image);
    // Pixels of the transparent colour become transparent.
    int AddTransparent(const QImage &image, ColorValue transparentColor);
    // Freeing a slot that is not in use changes nothing.
    void FreeSlot(int slot);

    // Opaque images replace every pixel they cover; masked ones leave the canvas under
    // their transparent pixels.
    void draw(QPainter &painter, int x, int y, int slot) const;

    int usedCount() const { return m_usedCount; }

private:
    int store(QImage image);

    int m_width;
    int m_height;
    TBitPool m_used;
    int m_usedCount = 0;
    std::vector<QImage> m_images;
};

} // namespace quillet

#pragma once

#include "buttontypes.h"
#include "platform/colorvalue.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QPainter;

namespace quillet {

class TGlyphList;

// One button's glyph strip (one to four equal images side by side) and the images derived
// from it for each face state. The derived images live in the shared TGlyphCache; this
// holder only remembers their slots.
class TButtonGlyph {
public:
    explicit TButtonGlyph(std::function<void()> changed);
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph &) = delete;
    TButtonGlyph &operator=(const TButtonGlyph &) = delete;

    // Replaces the strip (a null image empties it) and derives the transparent colour and
    // the image count from it; then tells the button.
    void AssignStrip(const QImage &strip);
    const QImage &strip() const { return m_strip; }
    // The strip colour that marks pixels outside the picture.
    ColorValue transparentColor() const { return m_transparentColor; }

    // Values below 1 are ignored; a new count drops the images.
    void SetImageCount(int count);
    int imageCount() const { return m_imageCount; }

    // Forgets every derived image, so the next paint builds them anew.
    void DropImages();

    // Lays out glyph and caption in the content rectangle, paints both with the painter's
    // font and pen, and returns the caption bounds.
    QRect Render(QPainter &painter, const QRect &content, const QString &caption,
                 TButtonLayout layout, int margin, int spacing, TButtonFace face);

private:
    // The slot of the image for the face, built on first use.
    int ImageFor(TButtonFace face);
    QImage buildImage(TButtonFace face, int imageWidth) const;
    QSize glyphSize() const;
    QSize captionSize(QPainter &painter, const QString &caption);

    std::function<void()> m_changed;
    QImage m_strip;
    TGlyphList *m_list = nullptr;
    std::array<int, 4> m_index{-1, -1, -1, -1};
    ColorValue m_transparentColor = clOlive;
    int m_imageCount = 1;

    // The caption's extent for the font it was last measured with.
    QString m_measuredCaption;
    QFont m_measuredFont;
    QSize m_measuredSize;
};

} // namespace quillet

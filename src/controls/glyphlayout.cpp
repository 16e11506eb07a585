/*
 * Computes where a glyph and caption go inside a button: both are centred across the flow,
 * automatic margin and spacing are resolved along it, and the pair is then placed from the edge
 * the layout names.
 */
#include "glyphlayout.h"

namespace quillet {

GlyphPlacement placeGlyph(const QRect &content, const QSize &glyph, const QSize &caption,
                          TButtonLayout layout, int margin, int spacing)
{
    const int cw = content.width();
    const int ch = content.height();
    const int gw = glyph.width();
    const int gh = glyph.height();
    const int tw = caption.width();
    const int th = caption.height();
    const bool across = layout == blGlyphLeft || layout == blGlyphRight;

    QPoint glyphAt;
    QPoint captionAt;
    if (across) {
        glyphAt.setY(ch / 2 - gh / 2);
        captionAt.setY(ch / 2 - th / 2);
    } else {
        glyphAt.setX(cw / 2 - gw / 2);
        captionAt.setX(cw / 2 - tw / 2);
    }

    // A lone item needs no gap. This also replaces a spacing of -1, so with an automatic margin
    // the item is centred by the second branch below.
    if (tw == 0 || gw == 0)
        spacing = 0;

    // Sizes along the flow.
    const int client = across ? cw : ch;
    const int glyphLength = across ? gw : gh;
    const int text = across ? tw : th;
    if (margin == -1 && spacing == -1) {
        // Client 100, glyph 16, caption 54: (100 - 70) / 3 = 10 before, between and after.
        margin = (client - (glyphLength + text)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        // Same sizes, spacing 4: 50 - 74 / 2 = 13.
        margin = client / 2 - (glyphLength + spacing + text) / 2;
    } else if (spacing == -1) {
        // Centres the caption in what the glyph leaves: with margin 4, 80 / 2 - 27 = 13.
        spacing = (client - (margin + glyphLength)) / 2 - text / 2;
    }

    switch (layout) {
    case blGlyphLeft:
        glyphAt.setX(margin);
        captionAt.setX(margin + gw + spacing);
        break;
    case blGlyphRight:
        glyphAt.setX(cw - margin - gw);
        captionAt.setX(glyphAt.x() - spacing - tw);
        break;
    case blGlyphTop:
        glyphAt.setY(margin);
        captionAt.setY(margin + gh + spacing);
        break;
    case blGlyphBottom:
        glyphAt.setY(ch - margin - gh);
        captionAt.setY(glyphAt.y() - spacing - th);
        break;
    }

    const QPoint origin = content.topLeft();
    return {glyphAt + origin, QRect(captionAt + origin, caption)};
}

} // namespace quillet

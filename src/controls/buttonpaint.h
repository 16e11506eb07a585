#pragma once

#include "buttontypes.h"
#include "platform/colorvalue.h"

#include <QString>

class QColor;
class QFont;
class QPainter;
class QSize;

namespace quillet {

class TButtonGlyph;

// A button's own look: its face state and the properties that shape its paint. The button
// keeps one and its setters write it; the defaults are a new button's.
struct ButtonLook {
    TButtonFace face = bfUp;
    ColorValue color = clBtnFace;
    QString caption;
    TButtonLayout layout = blGlyphLeft;
    qint16 margin = -1;
    qint16 spacing = 4;
    bool dogEar = false;
    ColorValue dogEarColor = clWhite;
    quint8 dogEarSize = 1;
};

// Paints face, latched pattern, glyph, caption (in font and textColor) and dog-ear of a
// button of the given size, in that order.
void paintButton(QPainter &painter, const QSize &size, const QFont &font, const QColor &textColor,
                 const ButtonLook &look, TButtonGlyph &glyph);

} // namespace quillet

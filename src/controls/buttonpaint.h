#pragma once

#include "buttontypes.h"
#include "platform/colorvalue.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

namespace quillet {

class TButtonGlyph;

// Everything the paint sequence reads from a button; the button's paintEvent gathers it.
struct ButtonLook {
    int width = 0;
    int height = 0;
    TButtonFace face = bfUp;
    ColorValue color = clBtnFace;
    QFont font;
    QColor fontColor;
    QString caption;
    TButtonLayout layout = blGlyphLeft;
    int margin = -1;
    int spacing = 4;
    bool dogEar = false;
    ColorValue dogEarColor = clWhite;
    int dogEarSize = 1;
};

// Paints face, latched pattern, glyph, caption and dog-ear of a button, in that order.
void paintButton(QPainter &painter, const ButtonLook &look, TButtonGlyph &glyph);

// State shared by all buttons of the process. A button calls registerButton when it is
// created (which also resets the glyph face colour to clBtnFace) and unregisterButton when
// destroyed; the latched pattern is freed with the last button.
void registerButton();
void unregisterButton();

// The background given to opaque glyph images built from now on.
void setGlyphFaceColor(ColorValue color);
ColorValue glyphFaceColor();

} // namespace quillet

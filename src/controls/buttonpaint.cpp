#include "buttonpaint.h"

#include "buttonglyph.h"
#include "facepainter.h"
#include "platform/systemcolors.h"

#include <QBrush>
#include <QPainter>

#include <optional>

namespace quillet {

namespace {

int s_buttonCount = 0;
ColorValue s_glyphFaceColor = clBtnFace;
// Shared by all latched buttons; built at the first latched paint, freed with the last button.
std::optional<QBrush> s_latchedPattern;

const QBrush &latchedPattern()
{
    if (!s_latchedPattern)
        s_latchedPattern.emplace(makeLatchedPattern());
    return *s_latchedPattern;
}

} // namespace

void paintButton(QPainter &painter, const ButtonLook &look, TButtonGlyph &glyph)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A large dog-ear or a glyph bigger than the content must not reach beyond the button.
    painter.setClipRect(QRect(0, 0, look.width, look.height), Qt::IntersectClip);
    painter.setFont(look.font);

    const bool sunken = look.face == bfPressed || look.face == bfLatched;
    // The face rectangle lies one pixel outside the button on every side.
    QRect content = paintFace(painter, QRect(-1, -1, look.width + 2, look.height + 2), look.color,
                              sunken ? Bevel::Sunken : Bevel::Raised);
    if (look.face == bfLatched) {
        content.adjust(0, 0, -1, -1);
        paintLatched(painter, content, latchedPattern());
        content.adjust(1, 1, -1, -1);
    }

    painter.setPen(look.fontColor);
    glyph.Render(painter, content, look.caption, look.layout, look.margin, look.spacing, look.face);

    if (look.dogEar)
        paintDogEar(painter, content, QSize(look.width, look.height), look.dogEarSize,
                    look.dogEarColor, lastRingColor(look.face, look.color));
}

void registerButton()
{
    ++s_buttonCount;
    s_glyphFaceColor = clBtnFace;
}

void unregisterButton()
{
    if (--s_buttonCount == 0)
        s_latchedPattern.reset();
}

void setGlyphFaceColor(ColorValue color)
{
    s_glyphFaceColor = color;
}

ColorValue glyphFaceColor()
{
    return s_glyphFaceColor;
}

} // namespace quillet

#include "buttonpaint.h"

#include "buttonglyph.h"
#include "buttonstate.h"
#include "facepainter.h"

#include <QPainter>

namespace quillet {

void paintButton(QPainter &painter, const QSize &size, const QFont &font, const QColor &textColor,
                 const ButtonLook &look, TButtonGlyph &glyph)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A large dog-ear or a glyph bigger than the content must not reach beyond the button.
    painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    painter.setFont(font);

    // The face rectangle lies one pixel outside the button on every side.
    QRect content = paintFace(painter, QRect(QPoint(-1, -1), size + QSize(2, 2)), look.color,
                              bevelOf(look.face));
    if (look.face == bfLatched) {
        content.adjust(0, 0, -1, -1);
        paintLatched(painter, content, latchedPattern());
        content.adjust(1, 1, -1, -1);
    }

    painter.setPen(textColor);
    glyph.Render(painter, content, look.caption, look.layout, look.margin, look.spacing, look.face);

    if (look.dogEar)
        paintDogEar(painter, content, size, look.dogEarSize, look.dogEarColor,
                    lastRingColor(look.face, look.color));
}

} // namespace quillet

#include "facepainter.h"

#include "platform/systemcolors.h"

#include <QBrush>
#include <QPainter>

namespace quillet {

namespace {

// Placeholder in the bevel table for the button's own face colour.
constexpr ColorValue kFace = 1 << 30;

struct RingColors {
    ColorValue topLeft;
    ColorValue bottomRight;
};

struct BevelColors {
    RingColors outer;
    RingColors inner;
};

// Raised and sunken swap the roles of light and dark.
constexpr BevelColors kBevels[] = {
    /* Raised */ {{clBtnHighlight, clWindowFrame}, {kFace, clBtnShadow}},
    /* Sunken */ {{clWindowFrame, clBtnHighlight}, {clBtnShadow, kFace}},
};

ColorValue resolveFace(ColorValue value, ColorValue face)
{
    return value == kFace ? face : value;
}

} // namespace

void drawRing(QPainter &painter, const QRect &rect, ColorValue topLeft, ColorValue bottomRight)
{
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    const QColor a = toQColor(topLeft);
    const QColor z = toQColor(bottomRight);
    painter.fillRect(QRect(l, t, 1, b - 1 - t), a);     // left: rows t .. b-2
    painter.fillRect(QRect(l, t, r - 1 - l, 1), a);     // top: columns l .. r-2
    painter.fillRect(QRect(r - 1, t, 1, b - t), z);     // right: rows t .. b-1
    painter.fillRect(QRect(l, b - 1, r - l, 1), z);     // bottom: columns l .. r-1
}

QRect paintFace(QPainter &painter, const QRect &outer, ColorValue face, Bevel bevel)
{
    const QRect button = outer.adjusted(1, 1, -1, -1);
    const BevelColors &colors = kBevels[int(bevel)];
    painter.fillRect(button, toQColor(face));
    drawRing(painter, button, resolveFace(colors.outer.topLeft, face),
             resolveFace(colors.outer.bottomRight, face));
    drawRing(painter, button.adjusted(1, 1, -1, -1), resolveFace(colors.inner.topLeft, face),
             resolveFace(colors.inner.bottomRight, face));
    return bevel == Bevel::Raised ? button : outer.adjusted(2, 2, 0, 0);
}

QImage makeLatchedPattern()
{
    const QRgb light = toQColor(clWhite).rgb();
    const QRgb face = toQColor(clBtnFace).rgb();
    QImage pattern(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, x % 2 == y % 2 ? light : face);
    return pattern;
}

void paintLatched(QPainter &painter, const QRect &rect, const QBrush &pattern)
{
    painter.setBrushOrigin(0, 0);
    painter.fillRect(rect, pattern);
    drawRing(painter, rect, clBtnShadow, clBtnHighlight);
}

ColorValue lastRingColor(TButtonFace face, ColorValue buttonColor)
{
    constexpr ColorValue kLastRing[] = {
        /* bfUp       */ clBtnShadow,    // inner ring of the raised bevel
        /* bfDisabled */ clBtnShadow,
        /* bfPressed  */ kFace,          // inner ring of the sunken bevel
        /* bfLatched  */ clBtnHighlight, // the latched ring
    };
    return resolveFace(kLastRing[face], buttonColor);
}

void paintDogEar(QPainter &painter, const QRect &content, const QSize &button, int size,
                 ColorValue fill, ColorValue outline)
{
    const int r = content.left() + content.width();
    const int b = content.top() + content.height();
    const QPoint corner[] = {
        {r - 4, b - 4},
        {r - 4, button.height() - 8 - size},
        {button.width() - 8 - size, b - 4},
    };
    painter.setPen(QPen(toQColor(outline), 1, Qt::SolidLine));
    painter.setBrush(toQColor(fill));
    painter.drawPolygon(corner, 3);
}

} // namespace quillet

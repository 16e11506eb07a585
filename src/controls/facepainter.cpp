#include "facepainter.h"

#include "platformui/systemcolors.h"

#include <QBrush>
#include <QPainter>

namespace quillet {

namespace {

// Placeholder in the ring tables for the button's own face colour.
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

// Drawn inside the sunken bevel of a latched button, around its pattern.
constexpr RingColors kLatchedRing = {clBtnShadow, clBtnHighlight};

ColorValue resolveFace(ColorValue value, ColorValue face)
{
    return value == kFace ? face : value;
}

} // namespace

Bevel bevelOf(TButtonFace face)
{
    return face == bfPressed || face == bfLatched ? Bevel::Sunken : Bevel::Raised;
}

void fillBlock(QPainter &painter, int left, int top, int width, int height, const QBrush &brush)
{
    if (width > 0 && height > 0)
        painter.fillRect(QRect(left, top, width, height), brush);
}

void drawRing(QPainter &painter, const QRect &rect, ColorValue topLeft, ColorValue bottomRight)
{
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    const QBrush a(toQColor(topLeft));
    const QBrush z(toQColor(bottomRight));
    fillBlock(painter, l, t, 1, b - 1 - t, a);     // left: rows t .. b-2
    fillBlock(painter, l, t, r - 1 - l, 1, a);     // top: columns l .. r-2
    fillBlock(painter, r - 1, t, 1, b - t, z);     // right: rows t .. b-1
    fillBlock(painter, l, b - 1, r - l, 1, z);     // bottom: columns l .. r-1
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
    fillBlock(painter, rect.left(), rect.top(), rect.width(), rect.height(), pattern);
    drawRing(painter, rect, kLatchedRing.topLeft, kLatchedRing.bottomRight);
}

ColorValue lastRingColor(TButtonFace face, ColorValue buttonColor)
{
    if (face == bfLatched)
        return kLatchedRing.bottomRight;
    return resolveFace(kBevels[int(bevelOf(face))].inner.bottomRight, buttonColor);
}

// Drawn row by row from whole pixels, so clipping at the edge of the button or of the paint
// device cuts off only what lies beyond it. The legs are equally long, since the content
// rectangle moves its right and bottom edges alike, so the diagonal steps one column a row.
void paintDogEar(QPainter &painter, const QRect &content, const QSize &button, int size,
                 ColorValue fill, ColorValue outline)
{
    const int cornerX = content.left() + content.width() - 4;
    const int cornerY = content.top() + content.height() - 4;
    const int top = button.height() - 8 - size;
    const int leg = cornerY - top;
    Q_ASSERT(cornerX - leg == button.width() - 8 - size);

    const QBrush edge(toQColor(outline));
    const QBrush inside(toQColor(fill));
    fillBlock(painter, cornerX, top, 1, leg + 1, edge);             // upright leg, P1 to P0
    fillBlock(painter, cornerX - leg, cornerY, leg + 1, 1, edge);   // flat leg, P2 to P0
    for (int row = 1; row < leg; ++row) {
        const int diagonal = cornerX - row;
        fillBlock(painter, diagonal, top + row, 1, 1, edge);
        fillBlock(painter, diagonal + 1, top + row, row - 1, 1, inside);
    }
}

} // namespace quillet

#include "colorgrid.h"

#include "colorgridgeometry.h"

#include "platform/colorvalue.h"
#include "platform/gridcolors.h"
#include "platformui/systemcolors.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet {

namespace {

// Dark cells carry a white mark, light ones a black mark. Lime and fuchsia, grey value 127
// and bright to the eye, count as light.
QColor markColor(const QColor &cell)
{
    return qGray(cell.rgb()) < 120 ? Qt::white : Qt::black;
}

// A cell is a one-pixel gap in the button face, a sunken rim and the colour inside it.
// Rectangles are filled, never outlined, so every edge lies on whole pixels.
void paintCell(QPainter &painter, const QRect &cell, const QColor &color)
{
    painter.fillRect(cell, toQColor(clBtnFace));
    const QRect rim = cell.adjusted(1, 1, -1, -1);
    const QColor shadow = toQColor(clBtnShadow);
    const QColor highlight = toQColor(clBtnHighlight);
    painter.fillRect(QRect(rim.left(), rim.top(), rim.width(), 1), shadow);         // top
    painter.fillRect(QRect(rim.left(), rim.top(), 1, rim.height()), shadow);        // left
    painter.fillRect(QRect(rim.left(), rim.bottom(), rim.width(), 1), highlight);   // bottom
    painter.fillRect(QRect(rim.right(), rim.top(), 1, rim.height()), highlight);    // right
    painter.fillRect(rim.adjusted(1, 1, -1, -1), color);
}

// "FG" centred on the colour of the foreground cell, kept off its rim.
void paintMark(QPainter &painter, const QRect &cell, const QColor &cellColor)
{
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    painter.save();
    painter.setClipRect(inside);
    painter.setPen(markColor(cellColor));
    painter.drawText(inside, Qt::AlignCenter, QStringLiteral("FG"));
    painter.restore();
}

} // namespace

TColorGrid::TColorGrid(QWidget *parent) : QWidget(parent)
{
    setFixedSize(kGridSize);
    setFocusPolicy(Qt::NoFocus);
}

void TColorGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < int(kGridColors.size()); ++i)
        paintCell(painter, gridCellRect(i), toQColor(kGridColors[size_t(i)]));
    paintMark(painter, gridCellRect(m_foreground), toQColor(kGridColors[size_t(m_foreground)]));
}

void TColorGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void TColorGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Moves come only while a button is down; only a left drag picks.
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void TColorGrid::pickAt(QPoint point)
{
    const int cell = gridCellAt(point);
    if (cell < 0 || cell == m_foreground)
        return;
    m_foreground = cell;
    update();
    emit changed();
}

} // namespace quillet

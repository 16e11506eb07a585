#include "shape.h"

#include "platformui/systemcolors.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::setBrushColor(ColorValue color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(clBlack));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(m_brushColor));
}

void TShape::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (rect().contains(at))
        emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

} // namespace quillet

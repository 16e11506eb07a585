/*
 * Paints a framed block of one colour and reports both mouse releases and the Space key through
 * the one signal mouseUp.
 */
#include "shape.h"

#include "colouraccessible.h"

#include "platformui/focusrect.h"
#include "platformui/plainkey.h"
#include "platformui/systemcolors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    installColourAccessibility();
    setFocusPolicy(Qt::TabFocus);
}

void TShape::setBrushColor(ColorValue color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
    // The colour is part of the name that accessibility tools announce, so a new colour is a new
    // name.
    notifyNameChanged(this);
}

QString TShape::roleName()
{
    return QStringLiteral("Background");
}

void TShape::performClick()
{
    emit mouseUp(Qt::LeftButton, Qt::NoModifier, width() / 2, height() / 2);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(clBlack));
    // The outline is what stays visible of the black fill: on a 10 by 10 shape this covers pixels
    // 1 to 8 each way.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(m_brushColor));
    if (hasFocus())
        drawFocusRect(painter, rect().adjusted(2, 2, -2, -2));
}

void TShape::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (rect().contains(at))
        emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TShape::keyPressEvent(QKeyEvent *event)
{
    if (!isPlainKey(*event, Qt::Key_Space)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // While Space is held down its repeats end here, so one press reports one click.
    if (!event->isAutoRepeat())
        performClick();
}

} // namespace quillet

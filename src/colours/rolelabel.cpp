#include "rolelabel.h"

#include "colouraccessible.h"

#include "platformui/focusrect.h"
#include "platformui/plainkey.h"
#include "platformui/systemcolors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TRoleLabel::TRoleLabel(QWidget *parent) : QWidget(parent)
{
    installColourAccessibility();
    setFocusPolicy(Qt::TabFocus);
}

void TRoleLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    notifyNameChanged(this);
}

void TRoleLabel::setFontColor(ColorValue color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
    notifyNameChanged(this);
}

void TRoleLabel::performClick()
{
    emit clicked();
}

void TRoleLabel::paintEvent(QPaintEvent *)
{
    // Nothing but the text is painted: the widget fills no background of its own.
    QPainter painter(this);
    painter.setPen(toQColor(m_fontColor));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
    if (hasFocus())
        drawFocusRect(painter, rect());
}

void TRoleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release comes only after a press on the label, which holds the mouse till then.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TRoleLabel::keyPressEvent(QKeyEvent *event)
{
    if (!isPlainKey(*event, Qt::Key_Space)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        performClick();
}

} // namespace quillet

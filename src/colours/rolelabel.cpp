#include "rolelabel.h"

#include "platformui/systemcolors.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TRoleLabel::TRoleLabel(QWidget *parent) : QWidget(parent) {}

void TRoleLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TRoleLabel::setFontColor(ColorValue color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
}

void TRoleLabel::paintEvent(QPaintEvent *)
{
    // Nothing but the text is painted: the widget fills no background of its own.
    QPainter painter(this);
    painter.setPen(toQColor(m_fontColor));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

void TRoleLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release comes only after a press on the label, which holds the mouse till then.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace quillet

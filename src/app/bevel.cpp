#include "bevel.h"

#include "platform/colorvalue.h"
#include "platformui/systemcolors.h"

#include <QPainter>

namespace quillet {

TBevel::TBevel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *)
{
    // The shadow row over the highlight row gives the engraved look.
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, toQColor(clBtnShadow));
    painter.fillRect(0, 1, width(), 1, toQColor(clBtnHighlight));
}

} // namespace quillet

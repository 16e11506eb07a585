#include "hintpausestyle.h"

#include <QStyleFactory>

namespace quillet {

// Based on the classic Windows look, which the Win95-style buttons belong with.
HintPauseStyle::HintPauseStyle(int milliseconds)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
    , m_milliseconds(milliseconds)
{
}

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return m_milliseconds;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace quillet

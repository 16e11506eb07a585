#include "hintpausestyle.h"

namespace quillet {

HintPauseStyle::HintPauseStyle(int milliseconds) : m_milliseconds(milliseconds) {}

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return m_milliseconds;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace quillet

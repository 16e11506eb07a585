/*
 * Wraps the Windows style and answers one hint itself, the delay before a tooltip wakes; other
 * hints pass through.
 */
#include "hintpausestyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace quillet {

// Based on the classic Windows look, which the Win95-style buttons belong with.
HintPauseStyle::HintPauseStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
}

HintPauseStyle &HintPauseStyle::ofApplication()
{
    if (auto *style = qobject_cast<HintPauseStyle *>(QApplication::style()))
        return *style;
    auto *style = new HintPauseStyle;
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(style);
    return *style;
}

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    // This tests whether a pause was set, so 0 counts too.
    if (hint == SH_ToolTip_WakeUpDelay && m_pause)
        return *m_pause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace quillet

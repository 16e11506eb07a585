#pragma once

#include <QProxyStyle>

#include <optional>

namespace quillet {

// The application's look: classic Windows controls, with a settable pause before a
// tooltip shows.
class HintPauseStyle : public QProxyStyle {
    Q_OBJECT
public:
    HintPauseStyle();

    // The application's style, made one of these first if it is not one yet. Installing it
    // before the first control is created spares every control a second polish.
    static HintPauseStyle &ofApplication();

    // How long the pointer must rest on a control before its tooltip shows; until set, the
    // classic style's own pause.
    void setPause(int milliseconds) { m_pause = milliseconds; }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

private:
    std::optional<int> m_pause;
};

} // namespace quillet

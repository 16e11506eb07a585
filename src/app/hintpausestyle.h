#pragma once

#include <QProxyStyle>

namespace quillet {

// Answers how long the pointer must rest on a control before its tooltip shows.
class HintPauseStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit HintPauseStyle(int milliseconds);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

private:
    int m_milliseconds;
};

} // namespace quillet

#pragma once

#include "platform/colorvalue.h"

#include <QWidget>

namespace quillet {

// One line of caption drawn in its font colour, from the top left corner, on a transparent
// ground, so that the shape below it shows through. It is underlined when its font is
// (QFont::setUnderline). A click (the left button pressed on it and released over it) is
// reported; the label never takes the focus.
class TRoleLabel : public QWidget {
    Q_OBJECT
public:
    explicit TRoleLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Black at start; a new colour is painted at once.
    ColorValue fontColor() const { return m_fontColor; }
    void setFontColor(ColorValue color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    ColorValue m_fontColor = clBlack;
};

} // namespace quillet

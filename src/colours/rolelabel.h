#pragma once

#include "platform/colorvalue.h"

#include <QWidget>

namespace quillet {

// One line of caption drawn in its font colour, from the top left corner, on a transparent
// ground, so that the shape below it shows through. It is underlined when its font is
// (QFont::setUnderline). A click (the left button pressed on it and released over it) is
// reported; a click does not take the focus. Tab reaches it: with the focus it shows a
// dotted focus rectangle round its edge, and Space clicks it.
//
// Accessibility tools see a button named by its role (the caption) and its colour.
class TRoleLabel : public QWidget {
    Q_OBJECT
public:
    explicit TRoleLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Black at start; a new colour is painted at once.
    ColorValue fontColor() const { return m_fontColor; }
    void setFontColor(ColorValue color);

    // A click for callers other than the mouse.
    void performClick();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_caption;
    ColorValue m_fontColor = clBlack;
};

} // namespace quillet

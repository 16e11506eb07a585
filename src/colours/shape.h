#pragma once

#include "platform/colorvalue.h"

#include <QWidget>

namespace quillet {

// A rectangle with a one-pixel black outline, filled with its brush colour: the sample of
// the page background, with the role labels lying on it as siblings. A click does not take
// the focus. Tab reaches it: with the focus it shows a dotted focus rectangle inside its
// outline, and Space reports a release of the left button at its centre.
//
// Accessibility tools see a button named by its role, Background, and its colour.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);

    // White at start; a new colour is painted at once.
    ColorValue brushColor() const { return m_brushColor; }
    void setBrushColor(ColorValue color);

    // The colour role the shape shows.
    static QString roleName();

    // A left click at the centre for callers other than the mouse.
    void performClick();

signals:
    // Any mouse button pressed on the shape and released over it; x and y are in the
    // shape's coordinates.
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ColorValue m_brushColor = clWhite;
};

} // namespace quillet

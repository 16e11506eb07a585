#pragma once

#include "controls/win95speedbutton.h"

namespace quillet {

// The focusable Win95-style push button: a Tab stop that also takes the focus on a left
// press, and draws a dotted focus frame over its face while it has the focus. It reacts to
// no key by itself; keys it does not take go on to its window (a default button, say).
class TWin95Button : public TWin95SpeedButton {
    Q_OBJECT
public:
    explicit TWin95Button(QWidget *parent = nullptr);

signals:
    void entered();
    void exited();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(QChar character);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void press(const QMouseEvent &event, bool doubleClick) override;
};

} // namespace quillet

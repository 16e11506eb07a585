#include "win95button.h"

#include <QKeyEvent>

#include <algorithm>

namespace quillet {

namespace {

// The window offers a character to each of its Win95-style buttons until one takes it.
bool offerDialogChar(QWidget *window, QChar typed)
{
    const auto buttons = window->findChildren<TWin95SpeedButton *>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [typed](TWin95SpeedButton *button) { return button->dialogChar(typed); });
}

} // namespace

TWin95Button::TWin95Button(QWidget *parent)
    : TWin95SpeedButton(parent)
{
    resize(80, 27);
    // A Tab stop; a mouse press takes the focus only through press(), left button only.
    setFocusPolicy(Qt::TabFocus);
}

void TWin95Button::focusInEvent(QFocusEvent *event)
{
    TWin95SpeedButton::focusInEvent(event); // repaints later
    emit entered();
}

void TWin95Button::focusOutEvent(QFocusEvent *event)
{
    TWin95SpeedButton::focusOutEvent(event);
    emit exited();
}

void TWin95Button::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event->key(), event->modifiers());
    const QString text = event->text();
    if (!text.isEmpty())
        emit keyPress(text.front());
    // The button takes no characters, so a plain one typed on it goes to the window's
    // buttons as a dialog character.
    const bool plain =
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (plain && text.size() == 1 && text.front().isPrint()
        && offerDialogChar(window(), text.front())) {
        event->accept();
        return;
    }
    event->ignore();
}

void TWin95Button::keyReleaseEvent(QKeyEvent *event)
{
    emit keyUp(event->key(), event->modifiers());
    event->ignore();
}

void TWin95Button::press(const QMouseEvent &event, bool doubleClick)
{
    if (event.button() == Qt::LeftButton && isEnabled()) {
        setFocus(Qt::MouseFocusReason);
        // A control that would not give the focus up (an incomplete entry) keeps it, and
        // the press ends here: it neither presses nor clicks the button.
        if (window()->focusWidget() != this)
            return;
    }
    TWin95SpeedButton::press(event, doubleClick);
}

} // namespace quillet

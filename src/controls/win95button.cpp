#include "controls/win95button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace quillet {

namespace {

// The focus frame lies on the edge pixels of (2, 2, W - 3, H - 3), right and bottom
// excluded, one pixel further in while the button is pressed.
QRect focusFrame(QSize size, TButtonFace face)
{
    const QRect frame(QPoint(2, 2), QPoint(size.width() - 4, size.height() - 4));
    return face == bfPressed ? frame.translated(1, 1) : frame;
}

// Dotted like the system's focus rectangle: its checkered brush, aligned to the button's
// top-left pixel, inverts the frame pixels whose x + y is even and leaves the others.
void drawFocusFrame(QPainter &painter, const QRect &frame)
{
    if (frame.isEmpty())
        return;
    QPolygon dots;
    const auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        dot(x, frame.top());
        if (frame.bottom() != frame.top())
            dot(x, frame.bottom());
    }
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        dot(frame.left(), y);
        if (frame.right() != frame.left())
            dot(frame.right(), y);
    }
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawPoints(dots);
}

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

void TWin95Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFace(painter);
    if (hasFocus())
        drawFocusFrame(painter, focusFrame(size(), faceState()));
}

void TWin95Button::focusInEvent(QFocusEvent *event)
{
    TWin95SpeedButton::focusInEvent(event); // repaints later
    emit entered();
}

void TWin95Button::focusOutEvent(QFocusEvent *event)
{
    TWin95SpeedButton::focusOutEvent(event); // repaints later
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
    if (event.button() == Qt::LeftButton && isEnabled())
        setFocus(Qt::MouseFocusReason);
    TWin95SpeedButton::press(event, doubleClick);
}

} // namespace quillet

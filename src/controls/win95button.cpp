#include "win95button.h"

#include "facepainter.h"

#include <QKeyEvent>
#include <QPainter>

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

// White where x + y is even, black elsewhere: XORed onto the button, the white pixels invert
// what lies below them and the black ones leave it.
QBrush checkeredDots()
{
    QImage dots(2, 2, QImage::Format_RGB32);
    dots.fill(Qt::black);
    dots.setPixel(0, 0, qRgb(0xFF, 0xFF, 0xFF));
    dots.setPixel(1, 1, qRgb(0xFF, 0xFF, 0xFF));
    return QBrush(dots);
}

// Dotted like the system's focus rectangle: its checkered brush, aligned to the button's
// top-left pixel, inverts the frame pixels whose x + y is even. Each edge pixel is inverted
// once, also when the frame is a single row or column.
void drawFocusFrame(QPainter &painter, const QRect &frame)
{
    if (frame.isEmpty())
        return;
    static const QBrush dots = checkeredDots();
    const int l = frame.left();
    const int t = frame.top();
    const int w = frame.width();
    const int h = frame.height();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setBrushOrigin(0, 0);
    fillBlock(painter, l, t, w, 1, dots);                          // top
    fillBlock(painter, l, t + h - 1, h > 1 ? w : 0, 1, dots);      // bottom
    fillBlock(painter, l, t + 1, 1, h - 2, dots);                  // left
    fillBlock(painter, l + w - 1, t + 1, w > 1 ? 1 : 0, h - 2, dots); // right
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
    paintContents(painter);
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

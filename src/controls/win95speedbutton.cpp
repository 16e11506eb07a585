#include "win95speedbutton.h"

#include "accelerator.h"
#include "buttonaccessible.h"
#include "buttonstate.h"
#include "platformui/focusrect.h"
#include "platformui/plainkey.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

namespace {

// The focus frame lies on the edge pixels of (2, 2, W - 3, H - 3), right and bottom
// excluded, one pixel further in while the button is pressed.
QRect focusFrame(QSize size, TButtonFace face)
{
    const QRect frame(QPoint(2, 2), QPoint(size.width() - 4, size.height() - 4));
    return face == bfPressed ? frame.translated(1, 1) : frame;
}

} // namespace

TWin95SpeedButton::TWin95SpeedButton(QWidget *parent)
    : QWidget(parent), m_glyph([this] { update(); })
{
    registerButton();
    installButtonAccessibility();
    // The button paints every pixel itself, so nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported also while no mouse button is held.
    setMouseTracking(true);
    resize(27, 27);
    // A button made inside a disabled parent is disabled before its changeEvent can answer.
    setFace(restLook(), Repaint::Later);
}

TWin95SpeedButton::~TWin95SpeedButton()
{
    unregisterButton();
}

void TWin95SpeedButton::setActivationEvent(TActivationEvent event)
{
    m_activationEvent = event;
}

void TWin95SpeedButton::setAllowAllUp(bool allow)
{
    if (allow == m_allowAllUp)
        return;
    m_allowAllUp = allow;
    sendGroupNotice();
}

void TWin95SpeedButton::setGroupIndex(qint16 group)
{
    if (group == m_groupIndex)
        return;
    m_groupIndex = group;
    sendGroupNotice();
}

void TWin95SpeedButton::setDown(bool down)
{
    if (m_groupIndex == 0)
        down = false; // only a group member stays down
    if (down == m_down)
        return;
    if (m_down && !m_allowAllUp)
        return; // released only by another member of the group going down
    m_down = down;
    setFace(restLook(), Repaint::Later);
    notifyCheckedChanged(this);
    if (down)
        sendGroupNotice();
}

void TWin95SpeedButton::setCaption(const QString &caption)
{
    m_look.caption = caption;
    grabAccelerator();
    update();
}

void TWin95SpeedButton::setGlyph(const QImage &strip)
{
    m_glyph.AssignStrip(strip); // the holder's change notice repaints later
}

void TWin95SpeedButton::setButtonLayout(TButtonLayout layout)
{
    if (layout == m_look.layout)
        return;
    m_look.layout = layout;
    update();
}

void TWin95SpeedButton::setMargin(qint16 margin)
{
    if (margin == m_look.margin || margin < -1)
        return;
    m_look.margin = margin;
    update();
}

void TWin95SpeedButton::setNumGlyphs(int count)
{
    // Zero passes through and is then ignored by the holder.
    count = count < 0 ? 1 : qMin(count, 4);
    if (count == m_glyph.imageCount())
        return;
    m_glyph.SetImageCount(count);
    update();
}

void TWin95SpeedButton::setSpacing(qint16 spacing)
{
    if (spacing == m_look.spacing)
        return;
    m_look.spacing = spacing;
    update();
}

QMenu *TWin95SpeedButton::popupMenu() const
{
    return m_popupMenu;
}

void TWin95SpeedButton::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

void TWin95SpeedButton::setOnPopup(TPopupNotify notify)
{
    m_onPopup = std::move(notify);
}

void TWin95SpeedButton::setDogEar(bool dogEar)
{
    m_look.dogEar = dogEar;
    update();
}

void TWin95SpeedButton::setDogEarColor(ColorValue color)
{
    m_look.dogEarColor = color;
    update();
}

void TWin95SpeedButton::setDogEarSize(quint8 size)
{
    m_look.dogEarSize = size;
    update();
}

void TWin95SpeedButton::setColor(ColorValue color)
{
    m_look.color = color;
    setGlyphFaceColor(color);
    m_glyph.DropImages();
    update();
}

bool TWin95SpeedButton::dialogChar(QChar typed)
{
    if (!isEnabled() || !isCaptionAccelerator(typed, m_look.caption))
        return false;
    click();
    return true;
}

// The parent hands the notice to all its children; the members of the group among them
// take over AllowAllUp and, when both are down, the receiver goes up.
void TWin95SpeedButton::sendGroupNotice()
{
    if (m_groupIndex == 0 || !parentWidget())
        return;
    const auto siblings =
        parentWidget()->findChildren<TWin95SpeedButton *>(Qt::FindDirectChildrenOnly);
    for (TWin95SpeedButton *sibling : siblings)
        sibling->receiveGroupNotice(m_groupIndex, *this);
}

void TWin95SpeedButton::receiveGroupNotice(qint16 group, const TWin95SpeedButton &sender)
{
    if (group != m_groupIndex || &sender == this)
        return;
    if (sender.m_down && m_down) {
        m_down = false;
        setFace(restLook(), Repaint::Later);
        notifyCheckedChanged(this);
    }
    m_allowAllUp = sender.m_allowAllUp;
}

bool TWin95SpeedButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // QWidget::event drops mouse input to a disabled widget; this button still reports it.
        if (!isEnabled()) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (event->type() == QEvent::MouseButtonPress)
                mousePressEvent(mouse);
            else if (event->type() == QEvent::MouseButtonDblClick)
                mouseDoubleClickEvent(mouse);
            else if (event->type() == QEvent::MouseMove)
                mouseMoveEvent(mouse);
            else
                mouseReleaseEvent(mouse);
            return true;
        }
        break;
    case QEvent::Shortcut:
        // Alt with the accelerator, grabbed in grabAccelerator.
        dialogChar(captionAccelerator(m_look.caption));
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void TWin95SpeedButton::changeEvent(QEvent *event)
{
    // Also sent, after the event loop runs, when the application palette (the system colours
    // the glyph images were built on) changes.
    if (event->type() == QEvent::PaletteChange)
        m_glyph.DropImages();
    // The face follows the enabled state; disabling ends a press in progress, so the release
    // that follows clicks nothing.
    if (event->type() == QEvent::EnabledChange) {
        m_dragging = false;
        m_spaceHeld = false;
        setFace(restLook(), Repaint::Later);
    }
    // QWidget repaints later on enabled, font and palette changes.
    QWidget::changeEvent(event);
}

void TWin95SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintButton(painter, size(), font(), palette().color(QPalette::Active, QPalette::ButtonText),
                m_look, m_glyph);
    if (hasFocus())
        drawFocusRect(painter, focusFrame(size(), faceState()));
}

// Space held down presses the button as the left mouse button does; its release clicks.
void TWin95SpeedButton::keyPressEvent(QKeyEvent *event)
{
    if (!isPlainKey(*event, Qt::Key_Space)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        beginPress();
        m_spaceHeld = m_dragging;
    }
}

void TWin95SpeedButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!isPlainKey(*event, Qt::Key_Space)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && m_spaceHeld)
        endPress(Release::OverButton);
}

// A press held by Space ends, without a click, when the focus leaves; one held by the
// mouse goes on, the mouse still holding the button.
void TWin95SpeedButton::focusOutEvent(QFocusEvent *event)
{
    if (m_spaceHeld)
        endPress(Release::Elsewhere);
    QWidget::focusOutEvent(event); // repaints later
}

TButtonFace TWin95SpeedButton::restLook() const
{
    if (!isEnabled())
        return bfDisabled;
    return m_down ? bfLatched : bfUp;
}

void TWin95SpeedButton::setFace(TButtonFace face, Repaint when)
{
    m_look.face = face;
    if (when == Repaint::Now)
        repaint();
    else
        update();
}

void TWin95SpeedButton::mousePressEvent(QMouseEvent *event)
{
    press(*event, false);
}

void TWin95SpeedButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    press(*event, true);
    if (event->button() == Qt::LeftButton && isEnabled() && m_down)
        emit dblClicked();
}

void TWin95SpeedButton::press(const QMouseEvent &event, bool doubleClick)
{
    const QPoint at = event.position().toPoint();
    emit mouseDown(event.button(), event.modifiers(), doubleClick, at.x(), at.y());
    if (event.button() == Qt::LeftButton)
        beginPress();
}

void TWin95SpeedButton::beginPress()
{
    if (!isEnabled())
        return;
    if (!m_down)
        setFace(bfPressed, Repaint::Now);
    m_dragging = true;
    if (m_activationEvent == aeMouseDown && askPopup()) {
        openPopup();
        // The menu took the press: the release that follows clicks nothing.
        m_dragging = false;
        setFace(restLook(), Repaint::Now);
    }
}

void TWin95SpeedButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMove(event->modifiers(), at.x(), at.y());
    if (!m_dragging)
        return;
    const TButtonFace face = m_down ? bfLatched : rect().contains(at) ? bfPressed : bfUp;
    if (face != m_look.face)
        setFace(face, Repaint::Now);
}

void TWin95SpeedButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
    // Any button's release ends a left press in progress.
    endPress(rect().contains(at) ? Release::OverButton : Release::Elsewhere);
}

void TWin95SpeedButton::performClick()
{
    beginPress();
    endPress(Release::OverButton);
}

void TWin95SpeedButton::endPress(Release where)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_spaceHeld = false;
    if (where == Release::Elsewhere) {
        setFace(restLook(), Repaint::Now);
        return;
    }
    if (m_groupIndex == 0)
        setFace(bfUp, Repaint::Now);
    else
        setDown(!m_down); // may change nothing: then the button stays latched
    click();
}

void TWin95SpeedButton::click()
{
    emit clicked();
    if (m_activationEvent == aeClick && askPopup())
        openPopup();
}

bool TWin95SpeedButton::askPopup()
{
    if (!m_popupMenu)
        return false;
    bool popUp = true;
    if (m_onPopup)
        m_onPopup(this, popUp);
    return popUp;
}

void TWin95SpeedButton::openPopup()
{
    // exec returns once the menu has closed.
    if (m_popupMenu)
        m_popupMenu->exec(mapToGlobal(QPoint(0, height())));
}

// Alt with the accelerator reaches the button through Qt's shortcut map, as a mnemonic of a
// Qt button does, while the button's window is active.
void TWin95SpeedButton::grabAccelerator()
{
    for (int id : std::as_const(m_acceleratorShortcuts))
        releaseShortcut(id);
    m_acceleratorShortcuts.clear();
    const QChar accelerator = captionAccelerator(m_look.caption);
    if (accelerator.isNull())
        return;
    // The letter answers in either case, so with Shift held too.
    const auto key = Qt::Key(accelerator.toUpper().unicode());
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
        m_acceleratorShortcuts << grabShortcut(QKeySequence(QKeyCombination(modifiers, key)));
}

} // namespace quillet

#include "controls/win95speedbutton.h"

#include "controls/accelerator.h"
#include "controls/buttonpaint.h"

#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

TWin95SpeedButton::TWin95SpeedButton(QWidget *parent)
    : QWidget(parent), m_glyph([this] { update(); })
{
    registerButton();
    // The button paints every pixel itself, so nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported also while no mouse button is held.
    setMouseTracking(true);
    resize(27, 27);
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
    m_face = down ? bfLatched : bfUp;
    update();
    if (down)
        sendGroupNotice();
}

void TWin95SpeedButton::setCaption(const QString &caption)
{
    m_caption = caption;
    grabAccelerator();
    update();
}

void TWin95SpeedButton::setGlyph(const QImage &strip)
{
    m_glyph.AssignStrip(strip); // the holder's change notice repaints later
}

void TWin95SpeedButton::setButtonLayout(TButtonLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

void TWin95SpeedButton::setMargin(qint16 margin)
{
    if (margin == m_margin || margin < -1)
        return;
    m_margin = margin;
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
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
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
    m_dogEar = dogEar;
    update();
}

void TWin95SpeedButton::setDogEarColor(ColorValue color)
{
    m_dogEarColor = color;
    update();
}

void TWin95SpeedButton::setDogEarSize(quint8 size)
{
    m_dogEarSize = size;
    update();
}

void TWin95SpeedButton::setColor(ColorValue color)
{
    m_color = color;
    setGlyphFaceColor(color);
    m_glyph.DropImages();
    update();
}

bool TWin95SpeedButton::dialogChar(QChar typed)
{
    if (!isEnabled() || !isCaptionAccelerator(typed, m_caption))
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
        m_face = bfUp;
        update();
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
        dialogChar(captionAccelerator(m_caption));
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
    // QWidget repaints later on enabled, font and palette changes.
    QWidget::changeEvent(event);
}

void TWin95SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFace(painter);
}

void TWin95SpeedButton::paintFace(QPainter &painter)
{
    if (!isEnabled()) {
        m_face = bfDisabled;
        m_dragging = false;
    } else if (m_face == bfDisabled) {
        m_face = restLook();
    }

    ButtonLook look;
    look.width = width();
    look.height = height();
    look.face = m_face;
    look.color = m_color;
    look.font = font();
    look.fontColor = palette().color(QPalette::Active, QPalette::ButtonText);
    look.caption = m_caption;
    look.layout = m_layout;
    look.margin = m_margin;
    look.spacing = m_spacing;
    look.dogEar = m_dogEar;
    look.dogEarColor = m_dogEarColor;
    look.dogEarSize = m_dogEarSize;
    paintButton(painter, look, m_glyph);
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
    if (event.button() != Qt::LeftButton || !isEnabled())
        return;
    if (!m_down) {
        m_face = bfPressed;
        repaint();
    }
    m_dragging = true;
    if (m_activationEvent == aeMouseDown && askPopup()) {
        openPopup();
        // The menu took the press: the release that follows clicks nothing.
        m_face = restLook();
        m_dragging = false;
        repaint();
    }
}

void TWin95SpeedButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMove(event->modifiers(), at.x(), at.y());
    if (!m_dragging)
        return;
    const TButtonFace face = m_down ? bfLatched : rect().contains(at) ? bfPressed : bfUp;
    if (face != m_face) {
        m_face = face;
        repaint();
    }
}

void TWin95SpeedButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
    // Any button's release ends a left press in progress.
    if (!m_dragging)
        return;
    m_dragging = false;
    const bool over = rect().contains(at);
    if (m_groupIndex == 0) {
        m_face = bfUp;
        repaint();
    } else if (over) {
        setDown(!m_down); // may change nothing: then the button stays latched
    } else {
        m_face = restLook();
        repaint();
    }
    if (over)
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
    if (m_acceleratorShortcut != 0)
        releaseShortcut(m_acceleratorShortcut);
    m_acceleratorShortcut = 0;
    const QChar accelerator = captionAccelerator(m_caption);
    if (!accelerator.isNull()) {
        const auto key = Qt::Key(accelerator.toUpper().unicode());
        m_acceleratorShortcut = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, key)));
    }
}

} // namespace quillet

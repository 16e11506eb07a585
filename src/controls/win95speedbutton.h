#pragma once

#include "buttonglyph.h"
#include "buttonpaint.h"
#include "buttontypes.h"
#include "platform/colorvalue.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMenu;

namespace quillet {

class TWin95SpeedButton;

// Asked before the pop-up menu opens; setting popUp to false keeps it closed.
using TPopupNotify = std::function<void(TWin95SpeedButton *sender, bool &popUp)>;

// A Win95-style button drawn with an optional dog-ear. With a GroupIndex other than 0 it
// latches down; of the siblings (same parent) sharing a group only one is down at a time,
// and with AllowAllUp the down one is released by clicking it again. It may open a pop-up
// menu below itself on the press or on the click.
//
// Enabled is QWidget's. A disabled button still reports mouse input (mouseDown, mouseMove,
// mouseUp), which QWidget would drop; it neither presses nor clicks.
//
// It takes the focus only when given a focus policy. While it has the focus it draws a
// dotted focus frame over its face, and Space presses it as the left mouse button does:
// held down it presses, released it clicks (a toggle changes Down first).
class TWin95SpeedButton : public QWidget {
    Q_OBJECT
public:
    explicit TWin95SpeedButton(QWidget *parent = nullptr);
    ~TWin95SpeedButton() override;

    TActivationEvent activationEvent() const { return m_activationEvent; }
    void setActivationEvent(TActivationEvent event);

    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow);

    qint16 groupIndex() const { return m_groupIndex; }
    void setGroupIndex(qint16 group);

    bool isDown() const { return m_down; }
    void setDown(bool down);

    QString caption() const { return m_look.caption; }
    void setCaption(const QString &caption);

    const QImage &glyph() const { return m_glyph.strip(); }
    void setGlyph(const QImage &strip);

    TButtonLayout buttonLayout() const { return m_look.layout; }
    void setButtonLayout(TButtonLayout layout);

    // -1 centres the glyph and caption; lower values are ignored.
    qint16 margin() const { return m_look.margin; }
    void setMargin(qint16 margin);

    // Number of images in the glyph strip, 1 to 4; 0 leaves it as it is.
    int numGlyphs() const { return m_glyph.imageCount(); }
    void setNumGlyphs(int count);

    // -1 spreads glyph and caption evenly.
    qint16 spacing() const { return m_look.spacing; }
    void setSpacing(qint16 spacing);

    // Held weakly: a destroyed menu is never opened.
    QMenu *popupMenu() const;
    void setPopupMenu(QMenu *menu);

    const TPopupNotify &onPopup() const { return m_onPopup; }
    void setOnPopup(TPopupNotify notify);

    bool dogEar() const { return m_look.dogEar; }
    void setDogEar(bool dogEar);

    ColorValue dogEarColor() const { return m_look.dogEarColor; }
    void setDogEarColor(ColorValue color);

    quint8 dogEarSize() const { return m_look.dogEarSize; }
    void setDogEarSize(quint8 size);

    // The button's own face colour; setting it also gives the glyph images built from now
    // on, on every button, this background.
    ColorValue color() const { return m_look.color; }
    void setColor(ColorValue color);

    // How the button is drawn next.
    TButtonFace faceState() const { return m_look.face; }

    // A character the window hands to its controls: clicks when it is the caption's
    // accelerator and the button is enabled. Returns whether the character was taken.
    bool dialogChar(QChar typed);

    // A left press and release over the button for callers other than the mouse
    // (accessibility tools), through the mouse's own path: a pop-up menu that opens on the
    // press takes it and nothing is clicked; otherwise a group member toggles Down by the down
    // rule, then the click. A disabled button does nothing.
    void performClick();

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick,
                   int x, int y);
    void mouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void clicked();
    void dblClicked();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Every press, the second press of a double click included.
    virtual void press(const QMouseEvent &event, bool doubleClick);

private:
    enum class Repaint { Now, Later };
    enum class Release { OverButton, Elsewhere };

    // The face while no press holds the button.
    TButtonFace restLook() const;
    // Every change of the face state: store it, then repaint.
    void setFace(TButtonFace face, Repaint when);
    void beginPress();
    void endPress(Release where);
    void sendGroupNotice();
    void receiveGroupNotice(qint16 group, const TWin95SpeedButton &sender);
    void click();
    bool askPopup();
    void openPopup();
    void grabAccelerator();

    TButtonGlyph m_glyph;
    ButtonLook m_look;
    QPointer<QMenu> m_popupMenu;
    TPopupNotify m_onPopup;
    TActivationEvent m_activationEvent = aeMouseDown;
    qint16 m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_down = false;
    bool m_dragging = false;
    bool m_spaceHeld = false; // the press in progress is held by Space, not the mouse
    QList<int> m_acceleratorShortcuts;
};

} // namespace quillet

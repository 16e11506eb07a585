#include "coordinatesedit.h"

#include "coordinatesaccessible.h"

#include "platformui/beep.h"
#include "platform/command.h"
#include "platform/error.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include <algorithm>

// The field holds changes while QLineEdit::isModified(): the user has edited it since its
// text was last written (undoing every edit takes the changes back).

namespace quillet {

namespace {

// A digit position holds 0 to 9; an empty one shows as "_" and reads as a blank.
const QString kMask = QStringLiteral("000,000,000,000;_");
constexpr QChar kShownEmpty = u'_';
constexpr QChar kEmptyPosition = u' ';

const QString kIncompleteMessage =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isEnterOrEscape(const QKeyEvent &event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Whether the key types its text, as opposed to Ctrl combinations, which are commands.
bool typesText(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers command = event.modifiers() & ~Qt::KeypadModifier;
    if (command == Qt::ControlModifier || command == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return !event.text().isEmpty() && event.text().front().isPrint();
}

// The focus moving to another window, or to the field's own menu, leaves the focus widget
// of this window where it is: the field is not left and not entered anew.
bool staysInTheWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

CoordinatesEdit::CoordinatesEdit(Dialogs &dialogs, QWidget *parent)
    : QLineEdit(parent), m_dialogs(dialogs)
{
    installCoordinatesAccessibility();
    setInputMask(kMask);
    setAcceptDrops(false); // a drop would put its text through the mask unfiltered
    m_textOnEntry = coordinatesText();
}

QString CoordinatesEdit::coordinatesText() const
{
    return displayText().replace(kShownEmpty, kEmptyPosition);
}

void CoordinatesEdit::setCoordinatesText(const QString &text)
{
    setText(QString(text).replace(kEmptyPosition, kShownEmpty)); // and no longer modified
    setCursorPosition(0);
}

bool CoordinatesEdit::event(QEvent *event)
{
    // A window shortcut on Enter or Escape would take the key before the field sees it.
    if (event->type() == QEvent::ShortcutOverride && isModified()
        && isEnterOrEscape(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CoordinatesEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteDigits();
        event->accept();
        return;
    }
    if (isEnterOrEscape(*event)) {
        if (!isModified()) {
            event->ignore(); // on to the window and its default button
            return;
        }
        if (event->key() == Qt::Key_Escape)
            setCoordinatesText(m_textOnEntry);
        else
            checkComplete();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typesText(*event) && !std::all_of(typed.begin(), typed.end(), isDigit)) {
        beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CoordinatesEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!m_takingFocusBack && staysInTheWindow(event->reason()))
        m_textOnEntry = coordinatesText();
}

void CoordinatesEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (isModified() && staysInTheWindow(event->reason()))
        checkComplete();
}

void CoordinatesEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // Its Paste would put the clipboard through the mask as it is. Qt 6.4 connects it by
    // name, later versions by member pointer.
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            || disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &CoordinatesEdit::pasteDigits);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The mask fills positions from the caret and steps over the commas; only the clipboard's
// other characters need taking out, since the mask would read a comma as a jump to the next
// group and a blank as an empty position.
void CoordinatesEdit::pasteDigits()
{
    QString digits = QGuiApplication::clipboard()->text();
    digits.removeIf([](QChar c) { return !isDigit(c); });
    insert(digits);
}

// Called with the focus on the field or just taken from it; the focus stays or comes back.
// The error box, a window of its own, takes the focus while it is open and gives it back
// when closed, which neither leaves nor enters the field.
void CoordinatesEdit::checkComplete()
{
    const qsizetype empty = coordinatesText().indexOf(kEmptyPosition);
    if (empty < 0)
        return;
    beep();
    {
        const QScopedValueRollback takingBack(m_takingFocusBack, true);
        setFocus(Qt::OtherFocusReason);
    }
    setCursorPosition(int(empty));
    runCommand(m_dialogs, [] { throw Error(kIncompleteMessage); });
}

} // namespace quillet

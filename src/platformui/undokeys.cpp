#include "undokeys.h"

#include "beep.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QUndoStack>

namespace quillet {

namespace {

enum class Step { None, Undo, Redo };

Step stepOf(const QKeyEvent &key)
{
    // The modifiers are compared exactly once the keypad flag is gone, so Ctrl+Alt+Z and
    // Ctrl+Shift+Y both give None.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return Step::Undo;
    if ((key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier))
        return Step::Redo;
    return Step::None;
}

} // namespace

// The window owns this object as its child; the stack is only referenced and must stay alive while
// keys can still arrive.
UndoKeys::UndoKeys(QWidget &window, QUndoStack &stack) : QObject(&window), m_stack(stack)
{
    const auto shortcut = [&window](const QKeySequence &keys, auto slot, UndoKeys *self) {
        auto *result = new QShortcut(keys, &window);
        result->setContext(Qt::WindowShortcut);
        connect(result, &QShortcut::activated, self, slot);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &UndoKeys::undo, this);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &UndoKeys::redo, this);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &UndoKeys::redo, this);
    for (QLineEdit *field : window.findChildren<QLineEdit *>())
        watch(*field);
}

void UndoKeys::watch(QLineEdit &field)
{
    field.installEventFilter(this);
}

// A text field takes the keys before any shortcut sees them, so the field's own history
// is asked first here and the window's steps come after it.
bool UndoKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    // The cast relies on watch() installing the filter, as it accepts nothing but a QLineEdit.
    const auto *field = static_cast<QLineEdit *>(watched);
    const Step step = stepOf(*static_cast<QKeyEvent *>(event));
    const bool fieldTakes = (step == Step::Undo && field->isUndoAvailable())
                            || (step == Step::Redo && field->isRedoAvailable());
    if (step == Step::None || fieldTakes)
        return false;
    // No step is taken at this stage: once the override is accepted, the same press comes back as
    // a KeyPress, and acting on both would undo twice.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // keep the key for this field, where the filter handles it below
        return true;
    }
    step == Step::Undo ? undo() : redo();
    return true;
}

namespace {

// The menu shows the key after a tab in the item's text, as it shows an item's own shortcut.
// The item holds no shortcut: the keys are UndoKeys', and an item holding them too would
// make them ambiguous wherever a window sees both, and so dead.
void showKeys(QAction *action, const QKeySequence &keys, const QUndoStack &stack,
              void (QUndoStack::*textChanged)(const QString &))
{
    const QString shown = u'\t' + keys.toString(QKeySequence::NativeText);
    action->setText(action->text() + shown);
    // After the stack's own update of the text, which comes first.
    QObject::connect(&stack, textChanged, action,
                     [action, shown] { action->setText(action->text() + shown); });
}

} // namespace

QList<QAction *> createUndoActions(QUndoStack &stack, QObject *parent)
{
    QAction *undo = stack.createUndoAction(parent, QObject::tr("&Undo"));
    QAction *redo = stack.createRedoAction(parent, QObject::tr("&Redo"));
    showKeys(undo, QKeySequence(Qt::CTRL | Qt::Key_Z), stack, &QUndoStack::undoTextChanged);
    showKeys(redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), stack,
             &QUndoStack::redoTextChanged);
    return {undo, redo};
}

void UndoKeys::undo()
{
    // QUndoStack::undo() does nothing, silently, on an empty history, so the beep needs its own
    // test.
    if (m_stack.canUndo())
        m_stack.undo();
    else
        beep();
}

void UndoKeys::redo()
{
    if (m_stack.canRedo())
        m_stack.redo();
    else
        beep();
}

} // namespace quillet

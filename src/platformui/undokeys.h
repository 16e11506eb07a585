#pragma once

#include <QObject>

class QAction;
class QLineEdit;
class QUndoStack;
class QWidget;

namespace quillet {

// Ctrl+Z undoes and Ctrl+Shift+Z or Ctrl+Y redo the window's steps on stack; with nothing
// to undo or redo they beep. A text field of the window keeps the keys for its own typing
// while it has any to undo or redo, as text fields do, and passes them on after that.
class UndoKeys : public QObject {
    Q_OBJECT
public:
    // Covers the text fields that window holds now; later ones are added with watch().
    UndoKeys(QWidget &window, QUndoStack &stack);

    void watch(QLineEdit &field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void undo();
    void redo();

    QUndoStack &m_stack;
};

// The Undo and Redo items of a menu, named by the step each would take ("Undo Move area
// 1") and enabled while there is one. They show the undo keys in their text but hold no
// shortcut: the keys are UndoKeys'.
QList<QAction *> createUndoActions(QUndoStack &stack, QObject *parent);

} // namespace quillet

#pragma once

#include <QObject>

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

} // namespace quillet

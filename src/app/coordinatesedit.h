#pragma once

#include <QLineEdit>

namespace quillet {

class Dialogs;

// The coordinates field: twelve digit positions in four groups of three with a comma fixed
// between the groups, for the corners of one rectangle. Typing fills the positions from left
// to right and steps over the commas; a typed character other than 0 to 9 is refused with a
// beep, and a paste keeps only the digits of the clipboard, filling positions from the caret.
//
// Once the user has changed the field, leaving it or pressing Enter in it with a position
// still empty beeps, keeps the focus in the field with the caret on the first empty
// position and reports "Invalid input value.  Use escape key to abandon changes" in the
// error box. While the field holds such changes, Enter and Escape stay in it (key presses
// and window shortcuts alike), and Escape puts back the text the field had when it last got
// the focus. Otherwise both keys go on to the window, so Enter presses its default button.
// Moving to another window or opening the field's menu is not leaving the field.
class CoordinatesEdit : public QLineEdit {
    Q_OBJECT
public:
    // The error is reported through dialogs, which must outlive the field.
    explicit CoordinatesEdit(Dialogs &dialogs, QWidget *parent = nullptr);

    // Always 15 characters: commas at positions 4, 8 and 12 (counting from 1), a digit
    // where one was typed and a blank for every empty position, as in "010,   ,   ,   ".
    QString coordinatesText() const;

    // Writes a text of that form, each blank becoming an empty position; the empty text
    // empties the field. The caret goes to the first position. This is not a change by the
    // user: afterwards the field holds no changes. Write through here rather than setText(),
    // which leaves the caret past the end, or clear(), which counts as an edit.
    void setCoordinatesText(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteDigits();
    void checkComplete();

    Dialogs &m_dialogs;
    bool m_takingFocusBack = false; // which is no new entry
    QString m_textOnEntry;          // what Escape puts back
};

} // namespace quillet

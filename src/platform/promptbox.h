#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace quillet {

// A modal one-line question: caption, prompt text above an edit field of at most 255
// characters that starts out holding the default, all of it selected, and OK / Cancel.
class PromptBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 255;

    PromptBox(const QString &caption, const QString &text, const QString &defaultText,
              QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }

    // The edited text once accepted; the default otherwise (Cancel, Escape, closed).
    QString answer() const;

private:
    QLineEdit *m_edit;
    QString m_default;
};

// What the prompt box's field makes of its text after each edit, typed, pasted or dropped:
// an answer is one line, so each line break (CR LF, CR or LF) becomes one blank and the
// other control characters but tab are dropped. At most PromptBox::kMaxLength characters
// stay, counted as characters, not UTF-16 units, and never split: those over the limit go
// from just before the cursor, where an insertion ends, so a paste is cut and the text
// around it kept. The cursor moves with the text.
void fitPromptAnswer(QString &text, int &cursor);

} // namespace quillet

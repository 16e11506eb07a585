#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace quillet {

// A modal one-line question: caption, prompt text above an edit field of at most 255
// characters that starts out holding the default, all of it selected, and OK / Cancel.
// The field keeps its text one line (see fitOneLine).
class PromptBox : public QDialog {
    Q_OBJECT
public:
    PromptBox(const QString &caption, const QString &text, const QString &defaultText,
              QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }

    // The edited text once accepted; the default otherwise (Cancel, Escape, closed).
    QString answer() const;

private:
    QLineEdit *m_edit;
    QString m_default;
};

} // namespace quillet

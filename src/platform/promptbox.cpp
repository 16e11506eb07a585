#include "promptbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

PromptBox::PromptBox(const QString &caption, const QString &text, const QString &defaultText,
                     QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_default(defaultText)
{
    setWindowTitle(caption);
    setModal(true);

    m_edit->setMaxLength(kMaxLength);
    connect(m_edit, &QLineEdit::textEdited, this, &PromptBox::dropSplitCharacter);
    m_edit->setText(defaultText);
    m_edit->selectAll();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text, this));
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    m_edit->setFocus();
}

// The edit field cuts an insertion at the limit in UTF-16 units, which can leave the first
// half of a character behind; that half is dropped so no broken character reaches a page.
void PromptBox::dropSplitCharacter()
{
    const QString text = m_edit->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) {
            const int cursor = m_edit->cursorPosition();
            m_edit->setText(QString(text).remove(i, 1));
            m_edit->setCursorPosition(cursor > i ? cursor - 1 : cursor);
            return;
        }
    }
}

QString PromptBox::answer() const
{
    return result() == QDialog::Accepted ? m_edit->text() : m_default;
}

} // namespace quillet

#include "promptbox.h"

#include "onelinevalidator.h"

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

    // The field's own length limit counts UTF-16 units and would cut a character in two;
    // the validator keeps the limit in characters instead.
    m_edit->setValidator(new OneLineValidator(m_edit));
    m_edit->setText(defaultText);
    m_edit->selectAll();
    // The label stands apart from the field, so a screen reader names the field by its text.
    m_edit->setAccessibleName(text);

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

QString PromptBox::answer() const
{
    return result() == QDialog::Accepted ? m_edit->text() : m_default;
}

} // namespace quillet

#include "promptbox.h"

#include "htmlescape.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace quillet {

namespace {

bool isPairAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += isPairAt(text, i) ? 2 : 1)
        ++count;
    return count;
}

// The UTF-16 length of the first n characters of text.
qsizetype lengthOfFirst(QStringView text, qsizetype n)
{
    qsizetype i = 0;
    for (; n > 0 && i < text.size(); --n)
        i += isPairAt(text, i) ? 2 : 1;
    return i;
}

QString oneLine(QStringView text)
{
    QString line = blankLineBreaks(text);
    line.removeIf([](QChar c) { return c != u'\t' && c.category() == QChar::Other_Control; });
    return line;
}

// The field checks every edit, whatever made it, through its validator; this one never
// refuses, it rewrites the text into an answer.
class AnswerValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &text, int &cursor) const override
    {
        fitPromptAnswer(text, cursor);
        return Acceptable;
    }
};

} // namespace

void fitPromptAnswer(QString &text, int &cursor)
{
    // A cursor between the CR and the LF of one line break moves past the LF, so that the
    // break stays whole on one side and becomes one blank, not two.
    if (cursor > 0 && cursor < text.size() && text[cursor - 1] == u'\r' && text[cursor] == u'\n')
        ++cursor;
    QString before = oneLine(QStringView(text).left(cursor));
    QString after = oneLine(QStringView(text).mid(cursor));
    const qsizetype room = std::max<qsizetype>(0, PromptBox::kMaxLength - characterCount(after));
    before.truncate(lengthOfFirst(before, room));
    after.truncate(lengthOfFirst(after, PromptBox::kMaxLength - characterCount(before)));
    cursor = int(before.size());
    text = before + after;
}

PromptBox::PromptBox(const QString &caption, const QString &text, const QString &defaultText,
                     QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_default(defaultText)
{
    setWindowTitle(caption);
    setModal(true);

    // The field's own length limit counts UTF-16 units and would cut a character in two;
    // the validator keeps the limit in characters instead.
    m_edit->setValidator(new AnswerValidator(m_edit));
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

QString PromptBox::answer() const
{
    return result() == QDialog::Accepted ? m_edit->text() : m_default;
}

} // namespace quillet

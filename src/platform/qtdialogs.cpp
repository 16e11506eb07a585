/*
 * Asks its questions through modal boxes over m_parent, returning once the box has closed.
 */
#include "qtdialogs.h"

#include "messageboxes.h"
#include "promptbox.h"

namespace quillet {

QString QtDialogs::prompt(const QString &caption, const QString &text, const QString &defaultText)
{
    PromptBox box(caption, text, defaultText, m_parent);
    // Must come before answer(), which reads the result that exec() leaves: a cancelled box gives
    // defaultText.
    box.exec();
    return box.answer();
}

void QtDialogs::information(const QString &text)
{
    makeInformationBox(text, m_parent)->exec();
}

bool QtDialogs::confirm(const QString &text)
{
    auto box = makeConfirmationBox(text, m_parent);
    box->exec();
    return answeredYes(*box);
}

void QtDialogs::error(const QString &message)
{
    makeErrorBox(message, m_parent)->exec();
}

} // namespace quillet

/*
 * Validates by rewriting: fitOneLine gets the text and cursor, and the outcome is Acceptable.
 */
#include "onelinevalidator.h"

#include "platform/textrules.h"

namespace quillet {

QValidator::State OneLineValidator::validate(QString &text, int &cursor) const
{
    fitOneLine(text, cursor, kMaxAnswerLength);
    return Acceptable;
}

} // namespace quillet

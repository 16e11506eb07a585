#pragma once

#include <QValidator>

namespace quillet {

// Keeps a line edit's text an answer after every edit, typed, pasted or dropped (see
// fitOneLine). It never refuses: it rewrites the text instead.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &text, int &cursor) const override;
};

} // namespace quillet

#pragma once

#include <QString>

namespace quillet {

// The longest answer a prompt takes, in characters.
inline constexpr int kMaxAnswerLength = 255;

// What a one-line text field makes of its text after each edit, typed, pasted or dropped:
// an answer is one line, so each line break (CR LF, CR or LF) becomes one blank and the
// other control characters but tab are dropped. At most maxLength characters stay, counted
// as characters, not UTF-16 units, and never split: those over the limit go from just
// before the cursor, where an insertion ends, so a paste is cut and the text around it
// kept. The cursor moves with the text.
void fitOneLine(QString &text, int &cursor, int maxLength);

} // namespace quillet

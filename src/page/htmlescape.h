#pragma once

#include <QString>

namespace quillet {

// A value for a double-quoted HTML attribute: each double quote becomes &quot; so that the
// value cannot end the attribute early. Nothing else changes.
QString escapeAttribute(const QString &value);

// A text for a single-quoted script string that itself stands inside a double-quoted
// attribute, as in OnMouseOver="writeit('...')": backslash and apostrophe are escaped for
// the script first, then the result is escaped for the attribute.
QString escapeScriptStringInAttribute(const QString &text);

} // namespace quillet

/*
 * Escapes text for double-quoted attributes; the script variant finishes by calling the plain one.
 */
#include "htmlescape.h"

namespace quillet {

QString escapeAttribute(const QString &value)
{
    if (!value.contains(u'"'))
        return value;
    QString escaped = value;
    escaped.replace(u'"', QStringLiteral("&quot;"));
    return escaped;
}

QString escapeScriptStringInAttribute(const QString &text)
{
    QString escaped = text;
    // Backslashes go first, or those added before apostrophes would be doubled themselves.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'\'', QStringLiteral("\\'"));
    return escapeAttribute(escaped);
}

} // namespace quillet

#pragma once

#include <QString>
#include <QStringView>

namespace quillet {

// Text for one line of a page. A page line never holds a line break of its own: each text
// below comes out without CR or LF, whatever it was given.

// Element content, such as the title or a link text: each CR LF, CR or LF becomes one
// blank. Everything else stays as typed, markup included, since markup there may be meant.
QString blankLineBreaks(QStringView text);

// A value for a double-quoted HTML attribute, read back by a browser exactly as given:
// & becomes &amp; first, then " becomes &quot;, CR &#13; and LF &#10;.
QString escapeAttribute(const QString &value);

// A text for a single-quoted script string that itself stands inside a double-quoted
// attribute, as in OnMouseOver="writeit('...')": backslash, apostrophe and the script's
// line terminators (CR, LF, U+2028, U+2029) are escaped for the script first, then the
// result is escaped for the attribute.
QString escapeScriptStringInAttribute(const QString &text);

} // namespace quillet

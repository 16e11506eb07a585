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

// Text that a page shows exactly as typed, such as an HTML5 title or link text: line
// breaks become blanks as for blankLineBreaks, then &, < and > become &amp;, &lt; and &gt;
// so that nothing typed can open a tag.
QString escapeText(QStringView text);

// A value for a double-quoted attribute of an HTML5 page: as escapeAttribute, and < and >
// become &lt; and &gt; as well.
QString escapeAttributeText(const QString &value);

// A reference as a URL: each byte of its UTF-8 form that a URL may not hold as it stands
// (controls, blanks, quotes, < > \ ^ ` { | } [ ], a % that does not begin an escape, and
// every non-ASCII byte) becomes %XX. Letters, digits, -._~, the delimiters :/?#@!$&'()*+,;=
// and %XX escapes already there stay, so a reference that already is a URL comes back
// unchanged.
QString encodeUrl(const QString &reference);

} // namespace quillet

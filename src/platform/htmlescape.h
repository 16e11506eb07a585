#pragma once

#include <QString>
#include <QStringView>

namespace quillet {

// Text for one line of a page. A page line never holds a line break of its own: each text
// below comes out without CR or LF, whatever it was given. Nor does it hold a NUL, which a
// browser reads as U+FFFD: each text below but blankLineBreaks writes U+FFFD for it (a URL,
// the %XX escapes of its UTF-8 bytes).

// Each CR LF, CR or LF becomes one blank. Everything else stays as typed, markup included,
// since markup there may be meant.
QString blankLineBreaks(QStringView text);

// A value for a double-quoted HTML attribute, read back by a browser exactly as given:
// & becomes &amp; first, then " becomes &quot;, CR &#13; and LF &#10;.
QString escapeAttribute(const QString &value);

// A text for a single-quoted script string that itself stands inside a double-quoted
// attribute, as in OnMouseOver="writeit('...')": backslash, apostrophe and the script's
// line terminators (CR, LF, U+2028, U+2029) are escaped for the script first, then the
// result is escaped for the attribute.
QString escapeScriptStringInAttribute(const QString &text);

// Element content as a page holds it, such as the classic page's title or a link text:
// as blankLineBreaks, and each NUL becomes U+FFFD.
QString elementText(QStringView text);

// Text that a page shows exactly as typed, such as an HTML5 title or link text: as
// elementText, then &, < and > become &amp;, &lt; and &gt; so that nothing typed can open
// a tag.
QString escapeText(QStringView text);

// A value for a double-quoted attribute of an HTML5 page: as escapeAttribute, and < and >
// become &lt; and &gt; as well.
QString escapeAttributeText(const QString &value);

// A reference as a URL: each byte of its UTF-8 form that a URL may not hold as it stands
// (controls, blanks, quotes, < > \ ^ ` { | } [ ], a % that does not begin an escape, and
// every non-ASCII byte) becomes %XX. Letters, digits, -._~, the delimiters :/?#@!$&'()*+,;=
// and %XX escapes already there stay, so a reference that already is a URL comes back
// unchanged. A surrogate without its partner is written as U+FFFD, as a browser reads it.
QString encodeUrl(const QString &reference);

// A reference as typed, but for its control characters (tab, CR, LF and the other C0 and C1
// controls, DEL), which become the %XX escapes of their UTF-8 bytes as encodeUrl writes
// them. A browser drops a tab or line break from a URL, and controls off its ends, which
// leads to another file; everything else it reads as encodeUrl would have written it.
QString encodeControls(const QString &reference);

// A file's name, or its path with "/" between folders, as a relative URL that reaches the
// file: %, #, ?, backslash and control characters become %XX escapes of their UTF-8 bytes,
// the colon of a leading "name:" that would read as a scheme becomes %3A, and blanks at
// either end %20. Anything else stays, so a name without these comes back unchanged.
QString encodeFilePath(const QString &path);

} // namespace quillet

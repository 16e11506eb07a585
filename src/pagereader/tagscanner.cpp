/*
 * Cuts a page into consecutive pieces, each call to next starting where the last one ended, so
 * that the written views joined together give back the source. A start tag such as script leaves
 * its end tag in m_rawTextEnd, which makes the following call take everything up to that end tag
 * as text. forEachAttribute splits the attribute bytes of a start tag in a separate pass. The
 * views point into the source, which must outlive the pieces.
 */
#include "tagscanner.h"

namespace quillet {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// The elements whose content is text up to their end tag.
bool holdsRawText(const QByteArray &name)
{
    return name == "script" || name == "style" || name == "title" || name == "textarea"
           || name == "xmp" || name == "iframe" || name == "noembed" || name == "noframes"
           || name == "plaintext";
}

// Where the tag that begins at from ends, one past its ">": quoted values may hold ">".
qsizetype tagEnd(QByteArrayView source, qsizetype from)
{
    char quote = 0;
    // A quote opens a value only after "=" and optional blanks. In <a title="x>y"> the first ">"
    // is therefore passed over, while a stray quote inside a name hides nothing.
    bool valueMayStart = false;
    for (qsizetype i = from; i < source.size(); ++i) {
        const char c = source[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '>')
            return i + 1;
        if (valueMayStart && (c == '"' || c == '\'')) {
            quote = c;
            valueMayStart = false;
            continue;
        }
        if (c == '=')
            valueMayStart = true;
        else if (!isBlank(c))
            valueMayStart = false;
    }
    // A tag that is never closed takes the rest of the source.
    return source.size();
}

// The offset of the first case-insensitive "</name" at or after from that ends a tag
// name, or the end of the source.
qsizetype rawTextEnd(QByteArrayView source, qsizetype from, const QByteArray &endTag)
{
    // endTag is in lower case and includes its "</", which indexOf has already matched, so the
    // comparison starts at index 2.
    for (qsizetype i = source.indexOf("</", from); i >= 0; i = source.indexOf("</", i + 2)) {
        const qsizetype after = i + endTag.size();
        // Later matches lie even closer to the end, so none of them could fit either.
        if (after > source.size())
            break;
        bool same = true;
        for (qsizetype k = 2; k < endTag.size() && same; ++k)
            same = lower(source[i + k]) == endTag[k];
        // "</script" that the file ends on is text.
        if (same && after < source.size()
            && (isBlank(source[after]) || source[after] == '/' || source[after] == '>'))
            return i;
    }
    return source.size();
}

} // namespace

bool TagScanner::next(ScannedPiece &piece)
{
    if (m_at >= m_source.size())
        return false;
    const qsizetype start = m_at;
    piece = ScannedPiece();

    if (!m_rawTextEnd.isEmpty()) {
        // In HTML nothing closes plaintext, so the rest of the page is its text.
        m_at = m_rawTextEnd == "</plaintext" ? m_source.size()
                                              : rawTextEnd(m_source, m_at, m_rawTextEnd);
        // Cleared before returning, so that the next call reads the end tag as an ordinary tag.
        m_rawTextEnd.clear();
        piece.written = m_source.sliced(start, m_at - start);
        piece.rawText = true;
        if (!piece.written.isEmpty())
            return true;
        // An empty element such as <script></script> yields no text piece; the same call goes on
        // to read the end tag.
        piece.rawText = false;
        if (m_at >= m_source.size())
            return false;
    }

    const qsizetype from = m_at;
    const QByteArrayView rest = m_source.sliced(from);
    // Comments are tested before the other "<!" forms, which end at the first ">" and would cut a
    // comment that contains one.
    if (rest.startsWith("<!--")) {
        // "<!-->" and "<!--->" close at once.
        qsizetype close = rest.startsWith("<!-->") ? 5 : rest.startsWith("<!--->") ? 6 : -1;
        if (close < 0) {
            const qsizetype end = rest.indexOf("-->", 4);
            close = end < 0 ? rest.size() : end + 3;
        }
        m_at = from + close;
        piece.kind = ScannedPiece::Other;
    } else if (rest.size() >= 2 && rest[0] == '<' && (rest[1] == '!' || rest[1] == '?')) {
        const qsizetype end = rest.indexOf('>');
        m_at = from + (end < 0 ? rest.size() : end + 1);
        piece.kind = ScannedPiece::Other;
    } else if (rest.size() >= 2 && rest[0] == '<'
               && (isLetter(rest[1]) || (rest[1] == '/' && rest.size() >= 3 && isLetter(rest[2])))) {
        const bool end = rest[1] == '/';
        qsizetype i = end ? 2 : 1;
        while (i < rest.size() && !isBlank(rest[i]) && rest[i] != '/' && rest[i] != '>')
            piece.name += lower(rest[i++]);
        const qsizetype close = tagEnd(rest, i);
        piece.kind = end ? ScannedPiece::EndTag : ScannedPiece::StartTag;
        // Leaves out the closing ">" when there is one. For <br/> the name ends at i = 3 and close
        // is 5, so the attributes are the single "/" and the tag counts as self-closing.
        const qsizetype inner = close - i - (close <= rest.size() && rest[close - 1] == '>' ? 1 : 0);
        piece.attributes = rest.sliced(i, std::max<qsizetype>(0, inner));
        piece.selfClosing = piece.attributes.endsWith('/');
        m_at = from + close;
        if (!end && holdsRawText(piece.name))
            m_rawTextEnd = "</" + piece.name;
    } else {
        // Text runs to the next "<" that may open something.
        qsizetype end = rest.indexOf('<', 1);
        // The search starts at 1, so a "<" that opens nothing is taken as text and the scanner
        // still moves on: "a < b" gives "a " and then "< b".
        m_at = end < 0 ? m_source.size() : from + end;
        piece.kind = ScannedPiece::Text;
    }
    piece.written = m_source.sliced(start, m_at - start);
    return true;
}

void forEachAttribute(QByteArrayView attributes,
                      const std::function<bool(const ScannedAttribute &)> &each)
{
    qsizetype i = 0;
    const qsizetype size = attributes.size();
    while (i < size) {
        while (i < size && (isBlank(attributes[i]) || attributes[i] == '/'))
            ++i;
        if (i >= size)
            return;
        // Taking the first byte whatever it is also makes sure that each round advances.
        const qsizetype nameStart = i++; // a name may begin with "="
        while (i < size && !isBlank(attributes[i]) && attributes[i] != '/' && attributes[i] != '=')
            ++i;
        ScannedAttribute attribute;
        attribute.name = attributes.sliced(nameStart, i - nameStart);
        qsizetype after = i;
        while (after < size && isBlank(attributes[after]))
            ++after;
        // Without a "=" the attribute ends with its name, the blanks after it are left for the
        // next round, and value stays a null view.
        qsizetype valueEnd = i;
        if (after < size && attributes[after] == '=') {
            qsizetype v = after + 1;
            while (v < size && isBlank(attributes[v]))
                ++v;
            if (v < size && (attributes[v] == '"' || attributes[v] == '\'')) {
                // For href="a b" v is 5 and close is 9, so value is the three bytes between the
                // quotes and written ends at 10. Without a closing quote the value runs to the
                // end.
                const qsizetype close = attributes.indexOf(attributes[v], v + 1);
                const qsizetype end = close < 0 ? size : close;
                attribute.value = attributes.sliced(v + 1, end - v - 1);
                valueEnd = close < 0 ? size : close + 1;
            } else {
                qsizetype end = v;
                // Only a blank ends an unquoted value, so the slashes in href=a/b stay part of it.
                while (end < size && !isBlank(attributes[end]))
                    ++end;
                attribute.value = attributes.sliced(v, end - v);
                valueEnd = end;
            }
        }
        attribute.written = attributes.sliced(nameStart, valueEnd - nameStart);
        i = valueEnd;
        if (!each(attribute))
            return;
    }
}

} // namespace quillet

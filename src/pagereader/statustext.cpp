/*
 * Matches the front of a mouse-over script against a few fixed forms and takes the string literal
 * out of it. ScriptReader shortens its view of the script as parts match, so each form is tried
 * with a fresh reader. A bad escape or an unclosed string means no text at all, not a shortened
 * one.
 */
#include "statustext.h"

#include "page/statusbarscript.h"

#include <QStringView>

namespace quillet {

namespace {

bool isLineTerminator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

// Reads a script from the front, passing over blanks.
class ScriptReader {
public:
    explicit ScriptReader(QStringView script) : m_rest(script) {}

    // Takes word (in any case) or punctuation when it comes next.
    bool take(QStringView word)
    {
        skipBlanks();
        // Only a prefix is compared; the part asked for next settles where the word ends.
        // "statusbar='a'" passes "status" and then fails at "=".
        if (!m_rest.startsWith(word, Qt::CaseInsensitive))
            return false;
        m_rest = m_rest.sliced(word.size());
        return true;
    }

    // A string literal in ' or ", its escapes undone.
    std::optional<QString> takeString()
    {
        skipBlanks();
        if (m_rest.isEmpty() || (m_rest[0] != u'\'' && m_rest[0] != u'"'))
            return std::nullopt;
        const QChar quote = m_rest[0];
        QString text;
        // i runs ahead while m_rest stays at the opening quote, and m_rest moves past the literal
        // only once the closing quote is found.
        qsizetype i = 1;
        while (i < m_rest.size() && m_rest[i] != quote) {
            const QChar c = m_rest[i++];
            if (isLineTerminator(c))
                return std::nullopt;
            if (c != u'\\') {
                text += c;
                continue;
            }
            if (i >= m_rest.size())
                return std::nullopt;
            i = unescape(i, text);
            if (i < 0)
                return std::nullopt;
        }
        if (i >= m_rest.size())
            return std::nullopt;
        m_rest = m_rest.sliced(i + 1);
        return text;
    }

    bool atEnd()
    {
        skipBlanks();
        return m_rest.isEmpty();
    }

private:
    void skipBlanks()
    {
        while (!m_rest.isEmpty() && (m_rest[0].isSpace()))
            m_rest = m_rest.sliced(1);
    }

    // The value of count hexadecimal digits at at, or -1.
    int hex(qsizetype at, qsizetype count) const
    {
        // Six digits at most keep the value within an int; the caller checks the range of code
        // points.
        if (count > 6 || at + count > m_rest.size())
            return -1;
        int value = 0;
        for (const QChar c : m_rest.sliced(at, count)) {
            // Setting bit 0x20 turns "A" (0x41) into "a" (0x61). Digits are tested on c itself.
            const char16_t u = c.unicode() | 0x20; // lower case for letters
            const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0'
                              : u >= u'a' && u <= u'f' ? u - u'a' + 10
                                                       : -1;
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // Undoes the escape whose letter is at at, appending to text; where the literal goes on,
    // or -1 for an escape JavaScript refuses.
    qsizetype unescape(qsizetype at, QString &text) const
    {
        const QChar letter = m_rest[at];
        switch (letter.unicode()) {
        case u'n': text += u'\n'; return at + 1;
        case u'r': text += u'\r'; return at + 1;
        case u't': text += u'\t'; return at + 1;
        case u'b': text += u'\b'; return at + 1;
        case u'f': text += u'\f'; return at + 1;
        case u'v': text += u'\v'; return at + 1;
        // "\0" is the null character only when no digit follows; "\01" would be an octal escape
        // and is refused.
        case u'0':
            if (at + 1 < m_rest.size() && m_rest[at + 1].isDigit())
                return -1;
            text += QChar(u'\0');
            return at + 1;
        // For "\x41" at stands on the x: the digits at at + 1 give "A", and at + 3 is just past
        // them.
        case u'x': {
            const int value = hex(at + 1, 2);
            if (value < 0)
                return -1;
            text += QChar(char16_t(value));
            return at + 3;
        }
        case u'u': {
            if (at + 1 < m_rest.size() && m_rest[at + 1] == u'{') {
                const qsizetype close = m_rest.indexOf(u'}', at + 2);
                const int value = close > at + 2 ? hex(at + 2, close - at - 2) : -1;
                if (value < 0 || value > 0x10FFFF)
                    return -1;
                text += QStringView(QChar::fromUcs4(char32_t(value)));
                return close + 1;
            }
            // This form yields one UTF-16 unit, so a pair written as two escapes joins up simply
            // by being appended in turn.
            const int value = hex(at + 1, 4);
            if (value < 0)
                return -1;
            text += QChar(char16_t(value));
            return at + 5;
        }
        case u'\r':
            // A line continuation stands for nothing.
            return at + 1 < m_rest.size() && m_rest[at + 1] == u'\n' ? at + 2 : at + 1;
        // Digits 1 to 9 are refused, a line terminator adds nothing, and any other character
        // stands for itself, as in "\'".
        default:
            if (letter.isDigit())
                return -1;
            if (!isLineTerminator(letter))
                text += letter;
            return at + 1;
        }
    }

    QStringView m_rest;
};

} // namespace

std::optional<QString> statusTextOfMouseOver(const QString &script)
{
    ScriptReader call(script);
    // Once the name and "(" have matched, a failure further on is final: the assignment forms are
    // not tried.
    if (call.take(QString(kShowStatusFunction)) && call.take(u"(")) {
        auto text = call.takeString();
        return text && call.take(u")") ? text : std::nullopt;
    }
    // The status of the window, by any of the names a page's script has for it, or alone.
    for (const QStringView window : {u"window", u"self", u"top", u"parent", u""}) {
        // A new reader each round, because a round that fails may already have taken the window's
        // name. The empty name comes last and matches a bare "status".
        ScriptReader assignment(script);
        if ((window.isEmpty() || (assignment.take(window) && assignment.take(u".")))
            && assignment.take(u"status") && assignment.take(u"=")) {
            auto text = assignment.takeString();
            // The literal must be the whole value: "status='a'+b" gives nothing, since 'a' would
            // be only part of the text shown.
            return text && (assignment.atEnd() || assignment.take(u";")) ? text : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace quillet

#include "htmlescape.h"

#include <algorithm>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// A NUL is no character a page can hold: a browser reads it as U+FFFD, so the page says so.
constexpr QStringView kReplacement = u"\ufffd";

// The replacement for c, or an empty view when c stays as it is.
QStringView attributeEscape(QChar c)
{
    switch (c.unicode()) {
    case u'\0': return kReplacement;
    case u'&': return u"&amp;";
    case u'"': return u"&quot;";
    case u'\r': return u"&#13;";
    case u'\n': return u"&#10;";
    default: return {};
    }
}

QStringView attributeTextEscape(QChar c)
{
    switch (c.unicode()) {
    case u'<': return u"&lt;";
    case u'>': return u"&gt;";
    default: return attributeEscape(c);
    }
}

QStringView nulEscape(QChar c)
{
    return c == u'\0' ? kReplacement : QStringView();
}

QStringView textEscape(QChar c)
{
    switch (c.unicode()) {
    case u'&': return u"&amp;";
    case u'<': return u"&lt;";
    case u'>': return u"&gt;";
    default: return {};
    }
}

QStringView scriptEscape(QChar c)
{
    switch (c.unicode()) {
    case u'\\': return u"\\\\";
    case u'\'': return u"\\'";
    case u'\r': return u"\\r";
    case u'\n': return u"\\n";
    case u'\u2028': return u"\\u2028";
    case u'\u2029': return u"\\u2029";
    default: return {};
    }
}

// One pass over text, each character replaced by escape(c) where that is not empty. A
// text with nothing to escape comes back shared, without a copy.
QString escaped(const QString &text, QStringView (*escape)(QChar))
{
    qsizetype i = 0;
    while (i < text.size() && escape(text[i]).isEmpty())
        ++i;
    if (i == text.size())
        return text;

    QString result = text.left(i);
    result.reserve(text.size() + 16);
    for (; i < text.size(); ++i) {
        const QStringView replacement = escape(text[i]);
        if (replacement.isEmpty())
            result += text[i];
        else
            result += replacement;
    }
    return result;
}

constexpr char kHex[] = "0123456789ABCDEF";

void appendPercentEncoded(QString &url, QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        url += u'%';
        url += QLatin1Char(kHex[byte >> 4]);
        url += QLatin1Char(kHex[byte & 0xF]);
    }
}

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// text with each character for which encode holds written as the %XX escapes of its UTF-8
// bytes, a NUL as those of U+FFFD. A text with nothing to encode comes back shared.
QString percentEncoded(const QString &text, bool (*encode)(QChar))
{
    if (std::ranges::none_of(text, encode))
        return text;
    QString url;
    url.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (!encode(c))
            url += c;
        else
            appendPercentEncoded(url, (c == u'\0' ? kReplacement : QStringView(&c, 1)).toUtf8());
    }
    return url;
}

bool encodedInFilePath(QChar c)
{
    return c == u'%' || c == u'#' || c == u'?' || c == u'\\' || isControl(c);
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Where the colon stands that makes the start of text read as a URL's scheme, as in "a:b"
// or "C:x"; -1 when there is none.
qsizetype schemeColon(QStringView text)
{
    if (text.isEmpty() || !isAsciiLetter(text[0]))
        return -1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u':')
            return i;
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-'
            && c != u'.')
            return -1;
    }
    return -1;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A byte that a URL holds as it stands: an unreserved character or a delimiter.
bool keptInUrl(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || std::string_view("-._~:/?#@!$&'()*+,;=").find(c) != std::string_view::npos;
}

// text with each surrogate that has no partner as U+FFFD, which is what a browser makes of
// it, where converting to UTF-8 would make it a "?" and so start a URL's query.
QString withoutLoneSurrogates(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result[i].isHighSurrogate() && i + 1 < result.size() && result[i + 1].isLowSurrogate())
            ++i;
        else if (result[i].isSurrogate())
            result[i] = QChar(0xfffd);
    }
    return result;
}

} // namespace

QString blankLineBreaks(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        result += text[i] == u'\r' || text[i] == u'\n' ? QChar(u' ') : text[i];
    }
    return result;
}

QString elementText(QStringView text)
{
    return escaped(blankLineBreaks(text), nulEscape);
}

QString escapeAttribute(const QString &value)
{
    return escaped(value, attributeEscape);
}

QString escapeScriptStringInAttribute(const QString &text)
{
    return escapeAttribute(escaped(text, scriptEscape));
}

QString escapeText(QStringView text)
{
    return escaped(elementText(text), textEscape);
}

QString escapeAttributeText(const QString &value)
{
    return escaped(value, attributeTextEscape);
}

QString encodeUrl(const QString &reference)
{
    const QByteArray bytes = withoutLoneSurrogates(reference).replace(QChar(u'\0'), QChar(0xfffd)).toUtf8();
    QByteArray url;
    url.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool escapeThere =
            c == '%' && i + 2 < bytes.size() && isHexDigit(bytes[i + 1])
            && isHexDigit(bytes[i + 2]);
        if (keptInUrl(c) || escapeThere) {
            url += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0xF];
        }
    }
    return QString::fromLatin1(url);
}

QString encodeControls(const QString &reference)
{
    return percentEncoded(reference, isControl);
}

QString encodeFilePath(const QString &path)
{
    QString url = percentEncoded(path, encodedInFilePath);
    if (const qsizetype colon = schemeColon(url); colon >= 0)
        url.replace(colon, 1, u"%3A"_s);
    // A browser strips blanks off the ends of a URL.
    qsizetype start = 0;
    while (start < url.size() && url[start] == u' ')
        ++start;
    qsizetype end = url.size();
    while (end > start && url[end - 1] == u' ')
        --end;
    if (start == 0 && end == url.size())
        return url;
    return u"%20"_s.repeated(start) + url.sliced(start, end - start)
           + u"%20"_s.repeated(url.size() - end);
}

} // namespace quillet

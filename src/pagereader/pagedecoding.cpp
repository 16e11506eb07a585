#include "pagedecoding.h"

#include "htmltree.h"

#include <QStringDecoder>

#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

enum class Charset { Utf8, Windows1252, Latin1 };

// windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five bytes it leaves
// undefined stay as their C1 controls, as browsers read them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<QString> validUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

Charset charsetNamed(QString name)
{
    name = name.trimmed().toLower();
    if (name == u"utf-8"_s || name == u"utf8"_s || name == u"unicode-1-1-utf-8"_s)
        return Charset::Utf8;
    static const QStringList windows1252 = {
        u"windows-1252"_s, u"cp1252"_s, u"x-cp1252"_s, u"iso-8859-1"_s, u"iso8859-1"_s,
        u"iso_8859-1"_s, u"latin1"_s, u"l1"_s, u"us-ascii"_s, u"ascii"_s, u"ansi_x3.4-1968"_s,
    };
    return windows1252.contains(name) ? Charset::Windows1252 : Charset::Latin1;
}

// The name after "charset=" in a META content such as "text/html; charset=utf-8".
QString charsetOfContent(const QString &content)
{
    const qsizetype at = content.indexOf(u"charset"_s, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    QStringView rest = QStringView(content).mid(at + 7).trimmed();
    if (!rest.startsWith(u'='))
        return {};
    rest = rest.mid(1).trimmed();
    if (rest.startsWith(u'"') || rest.startsWith(u'\''))
        rest = rest.mid(1);
    qsizetype end = 0;
    while (end < rest.size() && !QStringView(u"\"'; \t\r\n").contains(rest[end]))
        ++end;
    return rest.left(end).toString();
}

Charset declaredCharset(const QString &latin1Text)
{
    const HtmlTree tree = parseHtml(latin1Text);
    for (const HtmlElement &element : tree.elements) {
        if (element.tag != u"meta"_s)
            continue;
        if (const auto charset = element.attribute(u"charset"))
            return charsetNamed(*charset);
        const auto equiv = element.attribute(u"http-equiv");
        const auto content = element.attribute(u"content");
        if (equiv && content && equiv->compare(u"content-type"_s, Qt::CaseInsensitive) == 0) {
            if (const QString name = charsetOfContent(*content); !name.isEmpty())
                return charsetNamed(name);
        }
    }
    return Charset::Latin1;
}

} // namespace

QString decodePage(const QByteArray &bytes)
{
    // A byte order mark names its own encoding; Windows editors save "Unicode" as UTF-16.
    const auto marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8)
        return QStringDecoder(*marked).decode(bytes);
    if (auto text = validUtf8(bytes))
        return *std::move(text);
    const QString latin1 = QString::fromLatin1(bytes);
    switch (declaredCharset(latin1)) {
    case Charset::Utf8: return QString::fromUtf8(bytes);
    case Charset::Windows1252: return fromWindows1252(bytes);
    case Charset::Latin1: break;
    }
    return latin1;
}

} // namespace quillet

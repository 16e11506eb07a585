#include "pagedecoding.h"

#include "tagscanner.h"

#include <QHash>
#include <QStringDecoder>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The labels of the encodings whose name the converter does not know by every label, or
// takes for another encoding than browsers do, each to the name of what browsers read.
const QHash<QByteArray, QByteArray> &encodingsByLabel()
{
    static const QHash<QByteArray, QByteArray> encodings = [] {
        QHash<QByteArray, QByteArray> table;
        const auto add = [&table](const QByteArray &name, std::initializer_list<const char *> labels) {
            for (const char *label : labels)
                table.insert(label, name);
        };
        add("UTF-8", {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8",
                      "x-unicode20utf8",
                      // A page that declares UTF-16 while its bytes could be read to find the
                      // declaration is not UTF-16.
                      "csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16",
                      "utf-16le", "unicodefffe", "utf-16be"});
        add("windows-1252", {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819",
                             "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1",
                             "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252",
                             "x-cp1252", "x-user-defined"});
        add("windows-1254", {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9",
                             "iso88599", "iso_8859-9", "iso_8859-9:1989", "l5", "latin5",
                             "windows-1254", "x-cp1254"});
        add("windows-874", {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620",
                            "windows-874"});
        add("GB18030", {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312",
                        "gb_2312-80", "gbk", "iso-ir-58", "x-gbk", "gb18030"});
        add("Big5-HKSCS", {"big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5"});
        add("windows-31j", {"csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis",
                            "windows-31j", "x-sjis"});
        add("windows-949", {"cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean",
                            "ks_c_5601-1987", "ks_c_5601-1989", "ksc5601", "ksc_5601",
                            "windows-949"});
        add("ISO-8859-8", {"csiso88598e", "csisolatin8", "iso-8859-8", "iso-8859-8-e", "iso-ir-138",
                           "iso8859-8", "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual",
                           "csiso88598i", "iso-8859-8-i", "logical"});
        return table;
    }();
    return encodings;
}

// The decoder of the encoding a label names; none for a label no browser knows.
std::optional<QStringDecoder> decoderOf(QByteArrayView label)
{
    const QByteArray key = label.trimmed().toByteArray().toLower();
    if (key.isEmpty())
        return std::nullopt;
    const QByteArray name = encodingsByLabel().value(key, key);
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return std::nullopt;
    return decoder;
}

// The label after "charset=" in a META content such as "text/html; charset=utf-8".
QByteArray charsetOfContent(QByteArrayView content)
{
    const QByteArray lower = content.toByteArray().toLower();
    for (qsizetype at = lower.indexOf("charset"); at >= 0; at = lower.indexOf("charset", at + 7)) {
        QByteArrayView rest = QByteArrayView(lower).sliced(at + 7).trimmed();
        if (!rest.startsWith('='))
            continue;
        rest = rest.sliced(1).trimmed();
        if (rest.startsWith('"') || rest.startsWith('\'')) {
            const qsizetype close = rest.indexOf(rest[0], 1);
            return close < 0 ? QByteArray() : rest.sliced(1, close - 1).toByteArray();
        }
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != ';' && rest[end] != ' ' && rest[end] != '\t'
               && rest[end] != '\n' && rest[end] != '\r' && rest[end] != '\f')
            ++end;
        return rest.first(end).toByteArray();
    }
    return {};
}

// The decoder of the first encoding the page's head declares that a browser knows.
std::optional<QStringDecoder> declaredDecoder(const QByteArray &bytes)
{
    TagScanner scanner(bytes);
    ScannedPiece piece;
    while (scanner.next(piece)) {
        if ((piece.kind == ScannedPiece::StartTag && piece.name == "body")
            || (piece.kind == ScannedPiece::EndTag && piece.name == "head"))
            break;
        if (piece.kind != ScannedPiece::StartTag || piece.name != "meta")
            continue;
        // The first of each name counts, as in the parser.
        QHash<QByteArray, QByteArrayView> attributes;
        forEachAttribute(piece.attributes, [&attributes](const ScannedAttribute &attribute) {
            const QByteArray name = attribute.name.toByteArray().toLower();
            if (!attributes.contains(name))
                attributes.insert(name, attribute.value);
            return true;
        });
        const auto charset = attributes.constFind("charset");
        const auto equiv = attributes.constFind("http-equiv");
        const auto content = attributes.constFind("content");
        std::optional<QStringDecoder> decoder;
        if (charset != attributes.cend())
            decoder = decoderOf(*charset);
        else if (equiv != attributes.cend() && content != attributes.cend()
                 && equiv->toByteArray().toLower() == "content-type")
            decoder = decoderOf(charsetOfContent(*content));
        if (decoder)
            return decoder;
    }
    return std::nullopt;
}

} // namespace

QString decodePage(const QByteArray &bytes)
{
    return decodePageAndEncoding(bytes).text;
}

DecodedPage decodePageAndEncoding(const QByteArray &bytes)
{
    // A byte order mark names its own encoding; Windows editors save "Unicode" as UTF-16.
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return {QStringDecoder(*marked).decode(bytes), QStringConverter::nameForEncoding(*marked)};
    if (auto declared = declaredDecoder(bytes))
        return {declared->decode(bytes), declared->name()};
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {std::move(text), "UTF-8"};
    return {QStringDecoder("windows-1252").decode(bytes), "windows-1252"};
}

} // namespace quillet

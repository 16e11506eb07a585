/*
 * Reads a start tag into byte offsets and uses them to change attributes in place, to copy the
 * tag's style or to look up a value. readTag is the base of the editing, style and lookup
 * functions; editedTag turns the changes into splices on the original bytes, so whatever no splice
 * covers is copied as it stands. New values pass through quotedValue first and encodedText second,
 * because the character references the encoder step adds must not have their ampersands escaped.
 * Attribute names are compared in lower case, so callers have to pass them that way.
 */
#include "tagedit.h"

#include "pagereader/tagscanner.h"

#include <QStringEncoder>

#include <algorithm>

namespace quillet {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// True when the text has at least one letter and all its letters are of the asked case. Digits are
// ignored, and mixed case such as Area counts as neither.
bool hasLetters(QByteArrayView text, bool upper)
{
    bool any = false;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            any = true;
            if ((c >= 'A' && c <= 'Z') != upper)
                return false;
        }
    }
    return any;
}

// An attribute of a tag, by its offsets in the tag.
struct WrittenAttribute {
    QByteArray name; // lower case
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype valueBegin = -1; // -1: written without a value
    qsizetype valueEnd = -1;
    char quote = 0;            // 0: unquoted
};

struct WrittenTag {
    qsizetype nameEnd = 0;
    qsizetype attributesEnd = 0; // where "/>" or ">" begins
    QList<WrittenAttribute> attributes;
};

// Starts after the opening bracket. For an AREA tag with shape=rect, a blank and a closing slash,
// nameEnd is 5 and attributesEnd is 17, where the slash stands. A tag without its closing bracket
// is read up to its last byte.
WrittenTag readTag(const QByteArray &tag)
{
    WrittenTag read;
    qsizetype i = 1;
    while (i < tag.size() && !isBlank(tag[i]) && tag[i] != '/' && tag[i] != '>')
        ++i;
    read.nameEnd = i;
    qsizetype end = tag.endsWith('>') ? tag.size() - 1 : tag.size();
    if (end > i && tag[end - 1] == '/')
        --end;
    read.attributesEnd = end;
    const QByteArrayView attributes = QByteArrayView(tag).sliced(i, std::max<qsizetype>(0, end - i));
    forEachAttribute(attributes, [&](const ScannedAttribute &scanned) {
        WrittenAttribute attribute;
        attribute.name = scanned.name.toByteArray().toLower();
        // The scanner's views point into the tag's own bytes, so the distance from the tag's start
        // is the offset. This holds only while the tag's buffer is the one that was scanned.
        attribute.begin = scanned.written.data() - tag.constData();
        attribute.end = attribute.begin + scanned.written.size();
        if (scanned.written.contains('=')) {
            attribute.valueBegin = scanned.value.data() - tag.constData();
            attribute.valueEnd = attribute.valueBegin + scanned.value.size();
            // The quotes are not part of the value, so the byte just before it shows whether there
            // are any and which.
            const char before = tag[attribute.valueBegin - 1];
            if (before == '"' || before == '\'')
                attribute.quote = before;
        }
        read.attributes << attribute;
        return true;
    });
    return read;
}

QByteArray casedName(const QByteArray &name, bool upper)
{
    return upper ? name.toUpper() : name;
}

// " name", or " name=" and the quoted value.
QByteArray attributeText(const AttributeChange &change, const TagStyle &style,
                         const QByteArray &encoding)
{
    QByteArray text = ' ' + casedName(change.name, style.upperAttributes);
    if (change.alone) {
        // XHTML has no attribute without a value.
        if (style.ending.endsWith("/>"))
            text += QByteArray("=") + style.quote + change.name + style.quote;
        return text;
    }
    // Reads the value unchecked: callers must pass a change that has a value or stands alone.
    return text + QByteArray("=") + style.quote
           + encodedText(quotedValue(*change.value, style.quote), encoding) + style.quote;
}

} // namespace

TagStyle styleOfTag(const QByteArray &tag)
{
    TagStyle style;
    const WrittenTag read = readTag(tag);
    style.upperTag = hasLetters(QByteArrayView(tag).sliced(1, read.nameEnd - 1), true);
    if (!read.attributes.isEmpty()) {
        const WrittenAttribute &first = read.attributes.first();
        // The case is taken from the tag itself, as the stored name is already in lower case.
        style.upperAttributes = hasLetters(QByteArrayView(tag).sliced(first.begin, first.name.size()), true);
    }
    // The first quoted value decides. If no value is quoted, the default double quote stays.
    for (const WrittenAttribute &attribute : read.attributes) {
        if (attribute.quote) {
            style.quote = attribute.quote;
            break;
        }
    }
    if (tag.endsWith("/>"))
        style.ending = tag.endsWith(" />") ? " />" : "/>";
    return style;
}

QByteArray encodedText(const QString &text, const QByteArray &encoding)
{
    QStringEncoder encoder(encoding.constData());
    // The whole text is tried at once, and only a failure leads to the slower way, character by
    // character.
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, or its halves would fail separately. In
        // Latin-1 the euro sign becomes &#8364; and U+1F600 becomes &#128512;.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
        // Each character has its own encoder, because an encoder that has met an error goes on
        // reporting it.
        QStringEncoder one(encoding.constData());
        const QByteArray encoded = one.encode(character);
        if (one.hasError())
            bytes += "&#" + QByteArray::number(character.toUcs4().value(0)) + ';';
        else
            bytes += encoded;
        i += pair ? 1 : 0;
    }
    return bytes;
}

QString quotedValue(const QString &value, char quote)
{
    QString escaped = value;
    // The ampersand must go first, or those of the references added below would be escaped again.
    // The value is taken as plain text, so one that already holds &amp; comes out as &amp;amp;.
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(QChar(quote), quote == '"' ? QStringLiteral("&quot;") : QStringLiteral("&#39;"));
    escaped.replace(u'\r', QStringLiteral("&#13;"));
    escaped.replace(u'\n', QStringLiteral("&#10;"));
    return escaped;
}

QByteArray editedTag(const QByteArray &tag, const QList<AttributeChange> &changes,
                     const QByteArray &encoding)
{
    const WrittenTag read = readTag(tag);
    const TagStyle style = styleOfTag(tag);
    struct Splice {
        qsizetype begin;
        qsizetype end;
        QByteArray bytes;
    };
    QList<Splice> splices;
    // Additions go after the last attribute, or after the name if there is none, so the blanks and
    // the slash before the closing bracket stay at the end.
    const qsizetype addAt = read.attributes.isEmpty() ? read.nameEnd : read.attributes.last().end;
    for (const AttributeChange &change : changes) {
        // Where a tag repeats an attribute, the first one is edited and the others stay as they
        // are.
        const auto found = std::find_if(read.attributes.begin(), read.attributes.end(),
                                        [&](const WrittenAttribute &a) { return a.name == change.name; });
        if (found == read.attributes.end()) {
            // Taking out an attribute the tag lacks is no change, so callers need not check for
            // it.
            if (change.value || change.alone)
                splices << Splice{addAt, addAt, attributeText(change, style, encoding)};
            continue;
        }
        if (!change.value && !change.alone) {
            // The blanks before the attribute go too, but never into the tag's name, so no double
            // gap is left behind.
            qsizetype begin = found->begin;
            while (begin > read.nameEnd && isBlank(tag[begin - 1]))
                --begin;
            splices << Splice{begin, found->end, {}};
        } else if (change.alone) {
            continue; // already there, as written
        } else if (found->valueBegin >= 0 && found->quote) {
            // Only the bytes between the quotes are replaced, and the new value is escaped for the
            // quote already there, not for the one of the style.
            splices << Splice{found->valueBegin, found->valueEnd,
                              encodedText(quotedValue(*change.value, found->quote), encoding)};
        } else {
            // An unquoted value gains quotes, since the new one may hold blanks: shape=rect
            // becomes shape="circle". An attribute without a value gets the equals sign as well,
            // so alt becomes alt="x".
            const qsizetype begin = found->valueBegin >= 0 ? found->valueBegin : found->end;
            const QByteArray equals = found->valueBegin >= 0 ? QByteArray() : QByteArray("=");
            splices << Splice{begin, found->valueBegin >= 0 ? found->valueEnd : found->end,
                              equals + style.quote
                                  + encodedText(quotedValue(*change.value, style.quote), encoding)
                                  + style.quote};
        }
    }
    // Added attributes all begin at the same offset, and a stable sort leaves them in the order of
    // the changes.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice &a, const Splice &b) { return a.begin < b.begin; });
    QByteArray edited;
    edited.reserve(tag.size() + 64);
    qsizetype at = 0;
    for (const Splice &splice : std::as_const(splices)) {
        // The length must not be negative, so splices may not overlap. For that, a list of changes
        // should name an attribute once at most.
        edited += QByteArrayView(tag).sliced(at, splice.begin - at);
        edited += splice.bytes;
        at = std::max(at, splice.end);
    }
    edited += QByteArrayView(tag).sliced(at);
    return edited;
}

QByteArray newTag(const QByteArray &name, const TagStyle &style,
                  const QList<AttributeChange> &attributes, const QByteArray &encoding)
{
    QByteArray tag = '<' + casedName(name, style.upperTag);
    for (const AttributeChange &attribute : attributes) {
        // The list for a new area can also hold attributes to take out, such as NOHREF beside an
        // HREF; they are skipped here.
        if (attribute.value || attribute.alone)
            tag += attributeText(attribute, style, encoding);
    }
    return tag + style.ending;
}

// Tells an attribute without a value, which gives empty bytes, from a missing one, which gives
// none. If the attribute is repeated, the first counts, the same one editedTag changes.
std::optional<QByteArray> writtenValue(const QByteArray &tag, const QByteArray &name)
{
    const WrittenTag read = readTag(tag);
    for (const WrittenAttribute &attribute : read.attributes) {
        if (attribute.name == name)
            return attribute.valueBegin < 0
                       ? QByteArray()
                       : tag.sliced(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin);
    }
    return std::nullopt;
}

} // namespace quillet

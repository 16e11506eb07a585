#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quillet {

// How a page writes its tags, as one of its tags shows it: the case of tag and attribute
// names, the quote around values and how a tag without content ends.
struct TagStyle {
    bool upperTag = false;
    bool upperAttributes = false;
    char quote = '"';
    QByteArray ending = ">"; // ">", "/>" or " />"
};

// The style of a start tag as written.
TagStyle styleOfTag(const QByteArray &tag);

// One change of an attribute: a new value, the attribute taken out (no value), or, for an
// attribute such as NOHREF, the attribute alone.
struct AttributeChange {
    QByteArray name; // lower case
    std::optional<QString> value;
    bool alone = false;
};

// Text in the page's encoding; a character the encoding cannot hold becomes a character
// reference.
QByteArray encodedText(const QString &text, const QByteArray &encoding);

// The value as an attribute quoted with quote holds it: &, the quote, CR and LF escaped.
QString quotedValue(const QString &value, char quote);

// The start tag with the changes made: an attribute it has keeps its place, the case of
// its name and its quotes, only its value replaced; one taken out goes with the blanks
// before it; one it lacks is added after the others in the tag's style. Everything else of
// the tag stays as written.
QByteArray editedTag(const QByteArray &tag, const QList<AttributeChange> &changes,
                     const QByteArray &encoding);

// A new start tag of the name, in the style, with the attributes in order.
QByteArray newTag(const QByteArray &name, const TagStyle &style,
                  const QList<AttributeChange> &attributes, const QByteArray &encoding);

// The value an attribute of the tag has as written, entities as they stand; none when the
// tag lacks it.
std::optional<QByteArray> writtenValue(const QByteArray &tag, const QByteArray &name);

} // namespace quillet

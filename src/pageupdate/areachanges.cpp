/*
 * Compares an area's entry as loaded with the entry as it is now and turns the differences into a
 * list of attribute changes for editedTag or newTag to write. Small helpers work out single
 * values, such as the shape keyword, the plain coordinates and the status handlers. The main
 * function goes through the entry in the order the attributes are to be written and names an
 * attribute at most once. With no earlier entry to compare, it gives the attributes of a new area
 * and returns before the tag is looked at.
 */
#include "areachanges.h"

#include "page/statusbarscript.h"
#include "platform/htmlescape.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

QString shapeKeyword(const AreaGeometry &geometry)
{
    if (geometry.isRestOfPicture())
        return u"default"_s;
    const auto shape = geometry.shape();
    // A geometry without a shape counts as a rectangle; testing that first also keeps the empty
    // optional from being read.
    return !shape || std::holds_alternative<AreaRect>(*shape) ? u"rect"_s
           : std::holds_alternative<AreaCircle>(*shape)       ? u"circle"_s
                                                               : u"poly"_s;
}

// The numbers without the leading zeros the coordinates field writes.
QString plainCoordinates(const AreaGeometry &geometry)
{
    QStringList numbers;
    // The way through an integer drops the zeros: "007,012" becomes "7,12". A part that is no
    // number comes out as 0.
    for (const QString &number : geometry.coordinatesText().split(u',', Qt::SkipEmptyParts))
        numbers << QString::number(number.trimmed().toInt());
    return numbers.join(u',');
}

std::optional<QString> frameOf(const AreaAnswers &answers)
{
    const QString frame = valueOrNone(answers.frameName);
    // A frame name may still be filled in when the area has no link; it is then left out.
    if (frame == kNoneMarker || answers.noLink)
        return std::nullopt;
    return frame;
}

std::optional<QString> descriptionOf(const AreaAnswers &answers)
{
    const QString description = valueOrNone(answers.description);
    return description == kNoneMarker ? std::nullopt : std::optional(description);
}

// A text for a single-quoted script string; the attribute's own escaping comes after.
QString scriptString(QString text)
{
    // Backslashes go first, or the ones added by the lines below would be doubled. With this order
    // it's becomes it\'s.
    text.replace(u'\\', u"\\\\"_s);
    text.replace(u'\'', u"\\'"_s);
    text.replace(u'\r', u"\\r"_s);
    text.replace(u'\n', u"\\n"_s);
    return text;
}

// The status handlers in the form the tag's own take: the program's script, or one that
// sets window.status itself.
QList<AttributeChange> statusChanges(const std::optional<QString> &description,
                                     const QByteArray &tag)
{
    if (!description)
        return {{"onmouseover", std::nullopt}, {"onmouseout", std::nullopt}};
    // These are the bytes as written, so the handler is recognised by the function's name alone,
    // whatever its arguments are.
    const QByteArray over = writtenValue(tag, "onmouseover").value_or(QByteArray());
    const QString text = scriptString(*description);
    if (over.contains(QByteArray(kShowStatusFunction.data(), kShowStatusFunction.size())))
        return {{"onmouseover", kShowStatusFunction + u"('"_s + text + u"');return true"_s},
                {"onmouseout", kClearStatusFunction + u"();"_s}};
    return {{"onmouseover", u"window.status='"_s + text + u"';return true"_s},
            {"onmouseout", u"window.status='';return true"_s}};
}

} // namespace

QList<AttributeChange> areaChanges(const std::optional<AreaEntry> &before, const AreaEntry &after,
                                   const QByteArray &tag)
{
    const AreaAnswers &answers = after.answers;
    // Without an earlier entry everything counts as changed, which is how a new area gets its full
    // set.
    const auto changed = [&](auto member) { return !before || (*before).*member != after.*member; };
    const auto answerChanged = [&](auto member) {
        return !before || before->answers.*member != answers.*member;
    };
    QList<AttributeChange> changes;
    if (changed(&AreaEntry::geometry)) {
        // A rectangle that was only moved keeps its SHAPE as written and gets new COORDS.
        if (!before || shapeKeyword(before->geometry) != shapeKeyword(after.geometry))
            changes << AttributeChange{"shape", shapeKeyword(after.geometry)};
        changes << AttributeChange{"coords", after.geometry.isRestOfPicture()
                                                 ? std::nullopt
                                                 : std::optional(plainCoordinates(after.geometry))};
    }
    if (answerChanged(&AreaAnswers::noLink) || answerChanged(&AreaAnswers::reference)) {
        // HREF and NOHREF change as a pair, so that a tag never ends up with both. Taking out one
        // the tag lacks does nothing in editedTag.
        if (answers.noLink) {
            changes << AttributeChange{"href", std::nullopt}
                    << AttributeChange{"nohref", std::nullopt, true};
        } else {
            changes << AttributeChange{"href", encodeControls(answers.reference.value_or(QString()))}
                    << AttributeChange{"nohref", std::nullopt};
        }
    }
    // The link answer counts here too, because frameOf gives no frame for an area without a link.
    if (answerChanged(&AreaAnswers::frameName) || answerChanged(&AreaAnswers::noLink))
        changes << AttributeChange{"target", frameOf(answers)};
    const std::optional<QString> description = descriptionOf(answers);
    if (!before) {
        // A new area says its description in its ALT and TITLE, as the HTML5 page does.
        changes << AttributeChange{"alt", answers.altText ? answers.altText
                                                          : description.value_or(QString())};
        if (const auto title = answers.title ? answers.title : description)
            changes << AttributeChange{"title", title};
        return changes;
    }
    if (answerChanged(&AreaAnswers::altText))
        changes << AttributeChange{"alt", answers.altText};
    if (answerChanged(&AreaAnswers::title))
        changes << AttributeChange{"title", answers.title};
    if (answerChanged(&AreaAnswers::description)) {
        // A description goes back to where the tag keeps it: its status handler, or else TITLE. If
        // the title changed as well, that change is already in the list, and a second one for
        // TITLE would put two splices over the same bytes.
        if (writtenValue(tag, "onmouseover"))
            changes << statusChanges(description, tag);
        else if (!answerChanged(&AreaAnswers::title))
            changes << AttributeChange{"title", description};
    }
    return changes;
}

} // namespace quillet

/*
 * Turns coordinates, answers and toggles into the HTML of one area: an AREA tag and a bracketed
 * text link. makeAreaEntry stores these inputs together with the rectangle parsed from the
 * coordinates and the lines composed from them. withRect goes back through it, so text, rectangle
 * and lines stay in step when an area gets new corners.
 */
#include "areaentry.h"

#include "platform/htmlescape.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

QString valueOrNone(const std::optional<QString> &answer)
{
    return answer.value_or(kNoneMarker.toString());
}

bool isNone(const QString &value)
{
    return value == kNoneMarker;
}

QString areaLine(const QString &coordinates, const AreaAnswers &answers)
{
    // From here on an answer left out and one typed as "#" are the same, and both drop their
    // attributes from the tag.
    const QString description = valueOrNone(answers.description);
    const QString frameName = valueOrNone(answers.frameName);
    QString line = u"<AREA SHAPE=\"RECT\" COORDS=\""_s + escapeAttribute(coordinates)
                   + u"\" HREF=\""_s + escapeAttribute(answers.reference.value_or(QString()))
                   + u"\" "_s;
    if (!isNone(description)) {
        // The description stands in a script string inside an attribute, so it takes a different
        // escape from the plain attribute values.
        line += u"OnMouseOver=\"writeit('"_s + escapeScriptStringInAttribute(description)
                + u"');return true\" OnMouseOut=\"Clear();\""_s;
    }
    // Target follows the closing quote with no blank, as the pages have always read.
    if (!isNone(frameName))
        line += u"Target=\""_s + escapeAttribute(frameName) + u'"';
    return line + u'>';
}

QString textLink(const AreaAnswers &answers, const AreaToggles &toggles)
{
    QString link =
        u"<A HREF=\""_s + escapeAttribute(answers.reference.value_or(QString())) + u'"';
    // The anchor follows the toggle, not the answer: a frame named "#" is still a target.
    if (toggles.frames)
        link += u"Target=\""_s + escapeAttribute(valueOrNone(answers.frameName)) + u'"';
    // A link text never asked is the one its prompt would have proposed.
    const QString text = answers.linkText.value_or(valueOrNone(answers.description));
    return link + u">["_s + blankLineBreaks(text) + u"]</A>"_s;
}

// The value of three ASCII digits, or nothing when a position holds anything else.
std::optional<int> threeDigits(QStringView text)
{
    int value = 0;
    for (QChar c : text) {
        // Only ASCII digits pass, because the subtraction below gives the right value for no
        // others; QChar's own digit test would let in those of other scripts.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "042" runs through 0, 4 and 42.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

AreaLines composeAreaEntry(const QString &coordinates, const AreaAnswers &answers,
                           const AreaToggles &toggles)
{
    return {coordinates, areaLine(coordinates, answers), textLink(answers, toggles)};
}

AreaEntry makeAreaEntry(const QString &coordinates, const AreaAnswers &answers,
                        const AreaToggles &toggles)
{
    return {coordinates, rectOf(coordinates), answers, toggles,
            composeAreaEntry(coordinates, answers, toggles)};
}

AreaEntry withRect(const AreaEntry &entry, const AreaRect &rect)
{
    // The answers are carried over untouched, so a description that was accepted as the old
    // coordinates still shows the old numbers.
    return makeAreaEntry(coordinatesText(rect), entry.answers, entry.toggles);
}

QString coordinatesText(const AreaRect &rect)
{
    // Three is only the least width: 1000 would be written with four digits, and rectOf would then
    // refuse the 16-character text.
    Q_ASSERT(rect.left >= 0 && rect.top >= 0 && rect.right <= 999 && rect.bottom <= 999);
    return u"%1,%2,%3,%4"_s.arg(rect.left, 3, 10, QChar(u'0'))
        .arg(rect.top, 3, 10, QChar(u'0'))
        .arg(rect.right, 3, 10, QChar(u'0'))
        .arg(rect.bottom, 3, 10, QChar(u'0'));
}

std::optional<AreaRect> rectOf(const QString &coordinates)
{
    // Four groups of three digits and three commas make 15 characters; this check also keeps the
    // indexing below in range.
    if (coordinates.size() != 15)
        return std::nullopt;
    int values[4];
    for (int group = 0; group < 4; ++group) {
        // Groups start at 0, 4, 8 and 12, so the commas before the later ones are at 3, 7 and 11.
        if (group > 0 && coordinates[group * 4 - 1] != u',')
            return std::nullopt;
        const std::optional<int> value = threeDigits(QStringView(coordinates).mid(group * 4, 3));
        if (!value)
            return std::nullopt;
        values[group] = *value;
    }
    return AreaRect{values[0], values[1], values[2], values[3]};
}

} // namespace quillet

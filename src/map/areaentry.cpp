#include "areaentry.h"

#include "platform/htmlescape.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

bool isNone(const QString &value)
{
    return value == kNoneMarker;
}

QString areaLine(const QString &coordinates, const AreaAnswers &answers)
{
    QString line = u"<AREA SHAPE=\"RECT\" COORDS=\""_s + escapeAttribute(coordinates)
                   + u"\" HREF=\""_s + escapeAttribute(answers.reference) + u"\" "_s;
    if (!isNone(answers.description)) {
        line += u"OnMouseOver=\"writeit('"_s
                + escapeScriptStringInAttribute(answers.description)
                + u"');return true\" OnMouseOut=\"Clear();\""_s;
    }
    // Target follows the closing quote with no blank, as the pages have always read.
    if (!isNone(answers.frameName))
        line += u"Target=\""_s + escapeAttribute(answers.frameName) + u'"';
    return line + u'>';
}

QString textLink(const AreaAnswers &answers, const AreaToggles &toggles)
{
    QString link = u"<A HREF=\""_s + escapeAttribute(answers.reference) + u'"';
    // The anchor follows the toggle, not the answer: a frame named "#" is still a target.
    if (toggles.frames)
        link += u"Target=\""_s + escapeAttribute(answers.frameName) + u'"';
    return link + u">["_s + blankLineBreaks(answers.linkText) + u"]</A>"_s;
}

} // namespace

AreaLines composeAreaEntry(const QString &coordinates, const AreaAnswers &answers,
                           const AreaToggles &toggles)
{
    return {coordinates, areaLine(coordinates, answers), textLink(answers, toggles)};
}

} // namespace quillet

#include "classicarea.h"

#include "statusbarscript.h"
#include "platform/htmlescape.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

QString classicAreaLine(const AreaEntry &entry)
{
    const AreaAnswers &answers = entry.answers;
    QString line = u"<AREA SHAPE=\"RECT\" COORDS=\""_s
                   + escapeAttribute(entry.geometry.coordinatesText())
                   + (answers.noLink ? u"\" NOHREF "_s
                                     : u"\" HREF=\""_s
                                           + escapeAttribute(answers.reference.value_or(QString()))
                                           + u"\" "_s);
    const QString description = valueOrNone(answers.description);
    if (description != kNoneMarker) {
        line += u"OnMouseOver=\""_s + kShowStatusFunction + u"('"_s
                + escapeScriptStringInAttribute(description) + u"');return true\" OnMouseOut=\""_s
                + kClearStatusFunction + u"();\""_s;
    }
    // Target follows the closing quote with no blank, as the pages have always read.
    const QString frameName = valueOrNone(answers.frameName);
    if (frameName != kNoneMarker && !answers.noLink)
        line += u"Target=\""_s + escapeAttribute(frameName) + u'"';
    return line + u'>';
}

std::optional<QString> classicTextLink(const AreaEntry &entry)
{
    const AreaAnswers &answers = entry.answers;
    if (answers.noLink)
        return std::nullopt;
    QString link =
        u"<A HREF=\""_s + escapeAttribute(answers.reference.value_or(QString())) + u'"';
    if (entry.toggles.frames)
        link += u"Target=\""_s + escapeAttribute(valueOrNone(answers.frameName)) + u'"';
    // A link text never asked is the one its prompt would have proposed.
    const QString text = answers.linkText.value_or(valueOrNone(answers.description));
    return link + u">["_s + blankLineBreaks(text) + u"]</A>"_s;
}

} // namespace quillet

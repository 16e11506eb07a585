#include "classicarea.h"

#include "statusbarscript.h"
#include "platform/htmlescape.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The reference as typed, a URL, but for control characters: a browser drops a tab from a
// URL, which would lead elsewhere than the HTML5 page's link, so they are encoded as there.
QString hrefValue(const AreaAnswers &answers)
{
    return escapeAttribute(encodeControls(answers.reference.value_or(QString())));
}

} // namespace

QString classicAreaLine(const AreaEntry &entry)
{
    const AreaAnswers &answers = entry.answers;
    QString line = u"<AREA SHAPE=\"RECT\" COORDS=\""_s
                   + escapeAttribute(entry.geometry.coordinatesText())
                   + (answers.noLink ? u"\" NOHREF "_s
                                     : u"\" HREF=\""_s + hrefValue(answers) + u"\" "_s);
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
    QString link = u"<A HREF=\""_s + hrefValue(answers) + u'"';
    if (entry.toggles.frames)
        link += u"Target=\""_s + escapeAttribute(valueOrNone(answers.frameName)) + u'"';
    // A link text never asked is the one its prompt would have proposed.
    const QString text = answers.linkText.value_or(valueOrNone(answers.description));
    return link + u">["_s + elementText(text) + u"]</A>"_s;
}

QString classicAreaLines(const QList<AreaEntry> &entries)
{
    QString lines;
    for (const AreaEntry &entry : entries)
        lines += classicAreaLine(entry) + QStringLiteral("\r\n");
    return lines;
}

} // namespace quillet

#include "pageassembly.h"

#include "colornames.h"
#include "pagevalues.h"
#include "statusbarscript.h"
#include "platform/htmlescape.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// One attribute of the body tag: a blank, the name, "=" and the quoted colour name.
QString colorAttribute(QLatin1StringView name, ColorValue value)
{
    return u' ' + name + u"=\""_s + GetColor(value) + u'"';
}

QString bodyLine(const PageColors &colors)
{
    return u"<BODY"_s + colorAttribute("BGCOLOR"_L1, colors.background)
           + colorAttribute("TEXT"_L1, colors.text)
           + colorAttribute("ALINK"_L1, colors.activeLink)
           + colorAttribute("VLINK"_L1, colors.visitedLink)
           + colorAttribute("LINK"_L1, colors.link) + u'>';
}

QString imageLine(const PageInput &input, const MapReference &map)
{
    return u"<IMG USEMAP=\""_s + escapeAttribute(map.reference) + u"\" SRC=\""_s
           + escapeAttribute(pictureSourceOf(input.picturePath, input.retainPath))
           + u"\" Border="_s + (input.border ? u'1' : u'0') + u'>';
}

} // namespace

QStringList assemblePage(const PageInput &input, const PageAnswers &answers)
{
    const MapReference map = mapReferenceOf(input.mapName);
    const QStringList &script = statusBarScript();
    QStringList page;
    page.reserve(script.size() + 2 * input.entries.size() + 12);
    page << u"<HTML>"_s
         << u"<HEAD><TITLE>"_s + blankLineBreaks(answers.title) + u"</TITLE></HEAD>"_s
         << bodyLine(input.colors);
    if (answers.centred)
        page << u"<CENTER>"_s;
    page << script << imageLine(input, map)
         << u"<MAP NAME=\""_s + escapeAttribute(map.elementName) + u"\">"_s;
    for (const AreaEntry &entry : input.entries)
        page << entry.lines.areaLine;
    page << u"</MAP>"_s;
    if (input.showText) {
        page << u"<br><p>"_s;
        bool first = true;
        for (const AreaEntry &entry : input.entries) {
            if (!entry.lines.textLink)
                continue;
            page << (first ? *entry.lines.textLink : u" - "_s + *entry.lines.textLink);
            first = false;
        }
    }
    if (answers.centred)
        page << u"</CENTER>"_s;
    page << u"</BODY>"_s << u"</HTML>"_s;
    return page;
}

} // namespace quillet

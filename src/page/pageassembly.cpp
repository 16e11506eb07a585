#include "pageassembly.h"

#include "colornames.h"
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

QString imageLine(const PageContent &content)
{
    return u"<IMG USEMAP=\""_s + escapeAttribute(content.map.reference) + u"\" SRC=\""_s
           + escapeAttribute(content.pictureSource) + u"\" Border="_s
           + (content.border ? u'1' : u'0') + u'>';
}

} // namespace

QStringList assemblePage(const PageContent &content)
{
    QStringList page;
    page.reserve(content.scriptLines.size() + content.areaLines.size()
                 + content.textLinks.size() + 12);
    page << u"<HTML>"_s
         << u"<HEAD><TITLE>"_s + blankLineBreaks(content.title) + u"</TITLE></HEAD>"_s
         << bodyLine(content.colors);
    if (content.centred)
        page << u"<CENTER>"_s;
    page << content.scriptLines
         << imageLine(content)
         << u"<MAP NAME=\""_s + escapeAttribute(content.map.elementName) + u"\">"_s
         << content.areaLines
         << u"</MAP>"_s;
    if (content.showText) {
        page << u"<br><p>"_s;
        for (qsizetype i = 0; i < content.textLinks.size(); ++i)
            page << (i == 0 ? content.textLinks[i] : u" - "_s + content.textLinks[i]);
    }
    if (content.centred)
        page << u"</CENTER>"_s;
    page << u"</BODY>"_s << u"</HTML>"_s;
    return page;
}

} // namespace quillet

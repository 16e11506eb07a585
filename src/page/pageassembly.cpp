#include "pageassembly.h"

#include "classicarea.h"
#include "colornames.h"
#include "pagevalues.h"
#include "statusbarscript.h"
#include "platform/htmlescape.h"

#include <algorithm>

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

// The page is written in UTF-8. A page of ASCII alone reads the same in whatever
// character set a browser guesses, so its head stays as it always was; any other names
// UTF-8, or browsers guess and may guess wrong.
QString headLine(const QString &title, bool namesUtf8)
{
    return (namesUtf8 ? u"<HEAD><META HTTP-EQUIV=\"Content-Type\" "
                        u"CONTENT=\"text/html; charset=utf-8\"><TITLE>"_s
                      : u"<HEAD><TITLE>"_s)
           + title + u"</TITLE></HEAD>"_s;
}

// Every unit of a line is looked at, without a branch on each, so the compiler takes many
// at a time: a page of ASCII, the common case, is read through to its end.
bool isAscii(const QStringList &lines)
{
    return std::ranges::all_of(lines, [](const QString &line) {
        char16_t units = 0;
        for (const QChar c : line)
            units |= c.unicode();
        return units < 0x80;
    });
}

QString imageLine(const PageInput &input, const MapReference &map)
{
    return u"<IMG USEMAP=\""_s + escapeAttribute(map.reference) + u"\" SRC=\""_s
           + escapeAttribute(classicPictureUrl(input.picturePath, input.retainPath))
           + u"\" Border="_s + (input.border ? u'1' : u'0') + u'>';
}

} // namespace

QStringList assemblePage(const PageInput &input, const PageAnswers &answers)
{
    const MapReference map = mapReferenceOf(input.mapName);
    const QStringList &script = statusBarScript();
    const QString title = elementText(answers.title);
    constexpr qsizetype kHeadLine = 1;
    QStringList page;
    page.reserve(script.size() + 2 * input.entries.size() + 12);
    page << u"<HTML>"_s << headLine(title, false) << bodyLine(input.colors);
    if (answers.centred)
        page << u"<CENTER>"_s;
    page << script << imageLine(input, map)
         << u"<MAP NAME=\""_s + escapeAttribute(map.elementName) + u"\">"_s;
    for (const AreaEntry &entry : input.entries)
        page << classicAreaLine(entry);
    page << u"</MAP>"_s;
    if (input.showText) {
        page << u"<br><p>"_s;
        bool first = true;
        for (const AreaEntry &entry : input.entries) {
            const std::optional<QString> link = classicTextLink(entry);
            if (!link)
                continue;
            page << (first ? *link : u" - "_s + *link);
            first = false;
        }
    }
    if (answers.centred)
        page << u"</CENTER>"_s;
    page << u"</BODY>"_s << u"</HTML>"_s;
    if (!isAscii(page))
        page[kHeadLine] = headLine(title, true);
    return page;
}

} // namespace quillet

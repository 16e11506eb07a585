#include "pageassembly.h"

#include "classicarea.h"
#include "colornames.h"
#include "pagevalues.h"
#include "statusbarscript.h"
#include "platform/htmlescape.h"

#include <QStringEncoder>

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

// The lines in UTF-8, each ended by CR LF.
QByteArray encodedLines(const QStringList &lines)
{
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    for (const QString &line : lines)
        bytes.append(utf8(line)).append("\r\n", 2);
    return bytes;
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

QByteArray classicPageBytes(const PageInput &input, const PageAnswers &answers,
                            const QList<ClassicAreaBytes> &areas)
{
    Q_ASSERT(areas.size() == input.entries.size());
    const MapReference map = mapReferenceOf(input.mapName);
    const QString title = elementText(answers.title);
    constexpr qsizetype kHeadLine = 1;
    // The page's own lines before the areas, between the areas and the text links, and
    // after the links.
    QStringList opening = {u"<HTML>"_s, headLine(title, false), bodyLine(input.colors)};
    if (answers.centred)
        opening << u"<CENTER>"_s;
    opening << statusBarScript() << imageLine(input, map)
            << u"<MAP NAME=\""_s + escapeAttribute(map.elementName) + u"\">"_s;
    QStringList middle = {u"</MAP>"_s};
    if (input.showText)
        middle << u"<br><p>"_s;
    QStringList closing;
    if (answers.centred)
        closing << u"</CENTER>"_s;
    closing << u"</BODY>"_s << u"</HTML>"_s;

    const bool ascii = isAscii(opening) && isAscii(middle)
                       && std::ranges::all_of(areas, [&input](const ClassicAreaBytes &area) {
                              return area.areaLineAscii
                                     && (!input.showText || area.textLinkAscii);
                          });
    if (!ascii)
        opening[kHeadLine] = headLine(title, true);

    const QByteArray head = encodedLines(opening);
    const QByteArray between = encodedLines(middle);
    const QByteArray end = encodedLines(closing);
    // Sized first and filled by plain copies: a page of many areas is little else.
    constexpr QByteArrayView kSeparator = " - ";
    qsizetype size = head.size() + between.size() + end.size();
    qsizetype links = 0;
    for (const ClassicAreaBytes &area : areas) {
        size += area.areaLine.size();
        if (input.showText && area.textLink) {
            size += area.textLink->size();
            ++links;
        }
    }
    size += std::max<qsizetype>(links - 1, 0) * kSeparator.size();
    QByteArray page(size, Qt::Uninitialized);
    char *out = page.data();
    const auto put = [&out](QByteArrayView bytes) {
        out = std::copy(bytes.begin(), bytes.end(), out);
    };
    put(head);
    for (const ClassicAreaBytes &area : areas)
        put(area.areaLine);
    put(between);
    if (input.showText) {
        bool first = true;
        for (const ClassicAreaBytes &area : areas) {
            if (!area.textLink)
                continue;
            if (!first)
                put(kSeparator);
            put(*area.textLink);
            first = false;
        }
    }
    put(end);
    Q_ASSERT(out == page.data() + page.size());
    return page;
}

QStringList assemblePage(const PageInput &input, const PageAnswers &answers)
{
    QStringList lines =
        QString::fromUtf8(classicPageBytes(input, answers, classicAreasOf(input.entries)))
            .split(u"\r\n"_s);
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace quillet

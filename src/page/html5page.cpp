#include "html5page.h"

#include "colornames.h"
#include "pagevalues.h"
#include "scalemapscript.h"
#include "platform/htmlescape.h"
#include "platform/paths.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// An answer that says something: asked, not empty, and not the none marker.
std::optional<QString> given(const std::optional<QString> &answer)
{
    if (!answer || answer->isEmpty() || *answer == kNoneMarker)
        return std::nullopt;
    return answer;
}

// A text that a screen reader would read as nothing: empty, or blanks, no-break spaces,
// tabs and line or paragraph separators alone.
bool isBlank(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.isSpace(); });
}

// An answer that can name something: given, and not blank.
std::optional<QString> naming(const std::optional<QString> &answer)
{
    const auto text = given(answer);
    return text && !isBlank(*text) ? text : std::nullopt;
}

// The area's name: its description, as the classic page's status bar shows it; where there
// is none, its reference, or failing that its place, so that no area goes unnamed.
QString areaName(const AreaEntry &entry)
{
    if (const auto description = naming(entry.answers.description))
        return *description;
    const QString reference = entry.answers.reference.value_or(QString());
    return isBlank(reference) ? placeName(entry.geometry) : reference;
}

// The area's own alt text or title, where it was given one that names something; else its
// name.
QString ownOr(const std::optional<QString> &text, const QString &name)
{
    return text && !isBlank(*text) ? *text : name;
}

// The far edge of a span of no width, widened by a pixel to hold the row or column that
// it names: inward at the top of the range, where a coordinate can go no further.
std::pair<int, int> widened(int low, int high)
{
    if (low != high)
        return {low, high};
    return high < kMaxCoordinate ? std::pair(low, high + 1) : std::pair(low - 1, high);
}

// A rectangle as HTML takes it, left of right and top above bottom: corners typed in
// reverse are put in order, and one of no width or height is widened by a pixel.
AreaRect orderedRect(const AreaRect &rect)
{
    const auto [left, right] = widened(std::min(rect.left, rect.right), std::max(rect.left, rect.right));
    const auto [top, bottom] = widened(std::min(rect.top, rect.bottom), std::max(rect.top, rect.bottom));
    return {left, top, right, bottom};
}

QString attribute(QLatin1StringView name, const QString &value)
{
    return u' ' + name + u"=\""_s + escapeAttributeText(value) + u'"';
}

// href, and target when the entry names a frame.
QString linkAttributes(const AreaEntry &entry)
{
    const QString url = encodeUrl(entry.answers.reference.value_or(QString()));
    QString attributes = u" href=\""_s + escapeAttributeText(url) + u'"';
    if (const auto frame = given(entry.answers.frameName))
        attributes += attribute("target"_L1, *frame);
    return attributes;
}

QStringList styleLines(const PageColors &colors, bool centred, bool textLinks)
{
    QStringList lines = {
        u"<style>"_s,
        u"body { color: "_s + GetColor(colors.text) + u"; background-color: "_s
            + GetColor(colors.background) + (centred ? u"; text-align: center }"_s : u" }"_s),
        u"a:link { color: "_s + GetColor(colors.link) + u" }"_s,
        u"a:visited { color: "_s + GetColor(colors.visitedLink) + u" }"_s,
        u"a:active { color: "_s + GetColor(colors.activeLink) + u" }"_s,
    };
    // The text links read as one row separated by dashes, as on the classic page.
    if (textLinks) {
        lines << u"nav ul { list-style: none; padding: 0 }"_s << u"nav li { display: inline }"_s
              << u"nav li + li::before { content: \" - \" }"_s;
    }
    lines << u"</style>"_s;
    return lines;
}

// The file URL of a full path with "/" between folders, each byte of its UTF-8 form that a
// path does not hold as it stands percent-encoded: noncharacters too, which QUrl would
// write as other bytes. A share's path names its host, which QUrl writes.
QByteArray fileUrl(const QString &path)
{
    if (path.startsWith(u"//"_s))
        return QUrl::fromLocalFile(path).toEncoded();
    const QString rooted = path.startsWith(u'/') ? path : u'/' + path;
    return "file://" + QUrl::toPercentEncoding(rooted, "/!$&'()*+,;=:@[]");
}

// The picture's source as a URL: a file URL for its full path, or its file name with every
// character but letters, digits and -._~ percent-encoded. The name is a file's, never a URL
// typed by the user, so a % in it is a %.
QString pictureUrl(const PageInput &input)
{
    const QString source = pictureSourceOf(input.picturePath, input.retainPath);
    const QByteArray url = input.retainPath ? fileUrl(QDir::fromNativeSeparators(source))
                                            : QUrl::toPercentEncoding(source);
    return QString::fromLatin1(url);
}

QString imageLine(const PageInput &input, const QString &mapName, const QString &alt,
                  const Html5Options &options)
{
    QString line = u"<img"_s + attribute("src"_L1, pictureUrl(input))
                   + attribute("usemap"_L1, u'#' + mapName) + attribute("alt"_L1, alt);
    if (options.pictureSize) {
        line += u" width=\"%1\" height=\"%2\""_s.arg(options.pictureSize->width())
                    .arg(options.pictureSize->height());
    }
    const QString border = input.border ? u"border: 1px solid"_s : u"border: none"_s;
    return line + u" style=\""_s + border
           + (options.scaleWithPicture ? u"; max-width: 100%; height: auto\">"_s : u"\">"_s);
}

QString numbers(std::initializer_list<int> values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(u',');
}

// The start of an area's tag: its shape and its coordinates, plain numbers as HTML reads
// them; the rest of the picture has none.
QString areaStart(const AreaGeometry &geometry)
{
    if (geometry.isRestOfPicture())
        return u"<area shape=\"default\""_s;
    return std::visit(
        Overloaded{[](const AreaRect &typed) {
                       const AreaRect rect = orderedRect(typed);
                       return u"<area shape=\"rect\" coords=\""_s
                              + numbers({rect.left, rect.top, rect.right, rect.bottom}) + u'"';
                   },
                   [](const AreaCircle &circle) {
                       return u"<area shape=\"circle\" coords=\""_s
                              + numbers({circle.centre.x(), circle.centre.y(), circle.radius})
                              + u'"';
                   },
                   [](const AreaPolygon &polygon) {
                       QStringList points;
                       for (const QPoint &point : polygon.points)
                           points << numbers({point.x(), point.y()});
                       return u"<area shape=\"poly\" coords=\""_s + points.join(u',') + u'"';
                   }},
        *geometry.shape());
}

// An area that links nowhere has no href, which is how HTML says so, and no alt text,
// which HTML gives only to links.
QString areaLine(const AreaEntry &entry)
{
    const QString line = areaStart(entry.geometry);
    const QString title = html5AreaTitle(entry);
    if (entry.answers.noLink)
        return line + attribute("title"_L1, title) + u'>';
    return line + linkAttributes(entry) + attribute("alt"_L1, html5AreaAlt(entry))
           + attribute("title"_L1, title) + u'>';
}

QString textLinkLine(const AreaEntry &entry)
{
    const QString text = naming(entry.answers.linkText).value_or(areaName(entry));
    return u"<li><a"_s + linkAttributes(entry) + u'>' + escapeText(text) + u"</a></li>"_s;
}

} // namespace

QStringList html5MapLines(const PageInput &input)
{
    QStringList lines{u"<map"_s
                      + attribute("name"_L1, html5MapName(mapReferenceOf(input.mapName).elementName))
                      + u'>'};
    for (const AreaEntry &entry : input.entries) {
        // A typed rectangle short of digits has no place on the picture.
        if (entry.geometry.shape() || entry.geometry.isRestOfPicture())
            lines << areaLine(entry);
    }
    lines << u"</map>"_s;
    return lines;
}

QString html5MapName(const QString &elementName)
{
    if (elementName.isEmpty())
        return u"map"_s;
    QString name = elementName;
    for (QChar &c : name) {
        if (c.isSpace())
            c = u'-';
    }
    return name;
}

QString html5AreaAlt(const AreaEntry &entry)
{
    return ownOr(entry.answers.altText, areaName(entry));
}

QString html5AreaTitle(const AreaEntry &entry)
{
    return ownOr(entry.answers.title, areaName(entry));
}

namespace {

QByteArray encodedLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace

Html5AreaBytes html5AreaBytes(const AreaEntry &entry)
{
    Html5AreaBytes bytes;
    // A typed rectangle short of digits has no place on the picture.
    if (entry.geometry.shape() || entry.geometry.isRestOfPicture())
        bytes.areaLine = areaLine(entry).toUtf8() + "\r\n";
    if (!entry.answers.noLink)
        bytes.textLink = textLinkLine(entry).toUtf8() + "\r\n";
    return bytes;
}

QList<Html5AreaBytes> html5AreasOf(const QList<AreaEntry> &entries)
{
    QList<Html5AreaBytes> areas;
    areas.reserve(entries.size());
    for (const AreaEntry &entry : entries)
        areas << html5AreaBytes(entry);
    return areas;
}

QByteArray html5PageBytes(const PageInput &input, const PageAnswers &answers,
                          const Html5Options &options, const QList<Html5AreaBytes> &areas)
{
    const QString typedMapName = mapReferenceOf(input.mapName).elementName;
    const QString mapName = html5MapName(typedMapName);
    // The page and the picture are named by what was typed, or by the picture's file name
    // where that names nothing.
    const QString pictureName = fileNameOfPath(input.picturePath);
    const QString title = isBlank(answers.title) ? pictureName : answers.title;
    const QString alt = naming(typedMapName).value_or(pictureName);
    const bool textLinks = input.showText
                           && std::ranges::any_of(areas, [](const Html5AreaBytes &area) {
                                  return !area.textLink.isEmpty();
                              });
    QStringList opening = {
        u"<!DOCTYPE html>"_s,
        u"<html lang=\""_s + escapeAttributeText(options.lang.isEmpty() ? u"en"_s : options.lang)
            + u"\">"_s,
        u"<head>"_s,
        u"<meta charset=\"utf-8\">"_s,
        u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"_s,
        u"<title>"_s + escapeText(title) + u"</title>"_s,
    };
    opening << styleLines(input.colors, answers.centred, textLinks) << u"</head>"_s
            << u"<body>"_s << imageLine(input, mapName, alt, options)
            << u"<map"_s + attribute("name"_L1, mapName) + u'>';
    QStringList middle = {u"</map>"_s};
    if (textLinks)
        middle << u"<nav>"_s << u"<ul>"_s;
    QStringList closing;
    if (textLinks)
        closing << u"</ul>"_s << u"</nav>"_s;
    if (options.scaleWithPicture)
        closing << scaleMapScript();
    closing << u"</body>"_s << u"</html>"_s;

    const QByteArray head = encodedLines(opening);
    const QByteArray between = encodedLines(middle);
    const QByteArray end = encodedLines(closing);
    // Sized first and filled by plain copies: a page of many areas is little else.
    qsizetype size = head.size() + between.size() + end.size();
    for (const Html5AreaBytes &area : areas)
        size += area.areaLine.size() + (textLinks ? area.textLink.size() : 0);
    QByteArray page(size, Qt::Uninitialized);
    char *out = page.data();
    const auto put = [&out](QByteArrayView bytes) {
        out = std::copy(bytes.begin(), bytes.end(), out);
    };
    put(head);
    for (const Html5AreaBytes &area : areas)
        put(area.areaLine);
    put(between);
    if (textLinks) {
        for (const Html5AreaBytes &area : areas)
            put(area.textLink);
    }
    put(end);
    Q_ASSERT(out == page.data() + page.size());
    return page;
}

QStringList assembleHtml5Page(const PageInput &input, const PageAnswers &answers,
                              const Html5Options &options)
{
    QStringList lines =
        QString::fromUtf8(html5PageBytes(input, answers, options, html5AreasOf(input.entries)))
            .split(u"\r\n"_s);
    lines.removeLast(); // after the last line end
    return lines;
}

QString pageLanguage(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return u"en"_s;
    return locale.bcp47Name();
}

} // namespace quillet

#include "svgpage.h"

#include "html5page.h"

#include "platform/htmlescape.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// How the areas look: clear, and outlined in the link colour on hover and focus.
const QStringList kStyle{
    u"svg.map { max-width: 100%; height: auto }"_s,
    u"svg.map .area { fill: transparent }"_s,
    u"svg.map a:hover .area, svg.map a:focus .area { fill: rgba(255, 255, 255, 0.3); "
    "stroke: currentColor; stroke-width: 2 }"_s,
};

// The shape of an area, drawn in picture pixels.
QString shapeElement(const AreaGeometry &geometry, const QSize &picture)
{
    if (geometry.isRestOfPicture()) {
        if (!picture.isValid())
            return u"<rect class=\"area\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\"/>"_s;
        return u"<rect class=\"area\" x=\"0\" y=\"0\" width=\"%1\" height=\"%2\"/>"_s
            .arg(picture.width())
            .arg(picture.height());
    }
    return std::visit(
        Overloaded{[](const AreaRect &r) {
                       // A rectangle of no width or height is a pixel wide, as on the HTML5 page.
                       const int left = std::min(r.left, r.right);
                       const int top = std::min(r.top, r.bottom);
                       return u"<rect class=\"area\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>"_s
                           .arg(left)
                           .arg(top)
                           .arg(std::max(1, std::abs(r.right - r.left)))
                           .arg(std::max(1, std::abs(r.bottom - r.top)));
                   },
                   [](const AreaCircle &c) {
                       return u"<circle class=\"area\" cx=\"%1\" cy=\"%2\" r=\"%3\"/>"_s
                           .arg(c.centre.x())
                           .arg(c.centre.y())
                           .arg(c.radius);
                   },
                   [](const AreaPolygon &p) {
                       QStringList points;
                       for (const QPoint &point : p.points)
                           points << u"%1,%2"_s.arg(point.x()).arg(point.y());
                       return u"<polygon class=\"area\" points=\""_s + points.join(u' ') + u"\"/>"_s;
                   }},
        *geometry.shape());
}

// A value a line of the HTML5 page holds, escaped as it stands there; none when the line
// lacks the attribute.
std::optional<QString> written(const QString &line, const QString &attribute)
{
    const QRegularExpression value(u" "_s + attribute + u"=\"([^\"]*)\""_s);
    const QRegularExpressionMatch match = value.match(line);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

// The area's shape in its link, which takes the HTML5 page's href and target as written
// in area, the HTML5 page's line of it.
QString areaLines(const AreaEntry &entry, const QString &area, const QSize &picture)
{
    const QString shape = shapeElement(entry.geometry, picture);
    if (entry.answers.noLink)
        return u"<g><title>"_s + escapeText(html5AreaTitle(entry)) + u"</title>"_s + shape + u"</g>"_s;
    QString link = u"<a href=\""_s + written(area, u"href"_s).value_or(QString()) + u'"';
    if (const auto target = written(area, u"target"_s))
        link += u" target=\""_s + *target + u'"';
    return link + u"><title>"_s + escapeText(html5AreaAlt(entry)) + u"</title>"_s + shape + u"</a>"_s;
}

} // namespace

QStringList assembleSvgPage(const PageInput &input, const PageAnswers &answers)
{
    Html5Options options = input.html5;
    options.scaleWithPicture = false; // the SVG scales by itself
    QStringList page = assembleHtml5Page(input, answers, options);
    const QSize picture = options.pictureSize.value_or(QSize());

    const qsizetype style = page.indexOf(u"</style>"_s);
    page.insert(style, kStyle.size(), QString());
    std::copy(kStyle.begin(), kStyle.end(), page.begin() + style);

    const auto image = std::find_if(page.begin(), page.end(),
                                    [](const QString &line) { return line.startsWith(u"<img "_s); });
    const qsizetype at = image - page.begin();
    const QString imageLine = page[at];
    const qsizetype mapEnd = page.indexOf(u"</map>"_s, at);
    page.remove(at, mapEnd - at + 1);

    const QString size = picture.isValid() ? u" viewBox=\"0 0 %1 %2\" width=\"%1\" height=\"%2\""_s
                                                 .arg(picture.width())
                                                 .arg(picture.height())
                                           : QString();
    QStringList svg{
        u"<svg class=\"map\""_s + size + u" style=\""_s + written(imageLine, u"style"_s).value_or(QString())
            + u"\" role=\"group\" aria-label=\""_s + written(imageLine, u"alt"_s).value_or(QString())
            + u"\">"_s,
        u"<image href=\""_s + written(imageLine, u"src"_s).value_or(QString()) + u"\" x=\"0\" y=\"0\""_s
            + (picture.isValid() ? u" width=\"%1\" height=\"%2\""_s.arg(picture.width()).arg(picture.height())
                                 : QString())
            + u"/>"_s,
    };
    // The HTML5 page's area lines are those of the entries that have a place, in order.
    const QStringList map = html5MapLines(input);
    QList<std::pair<const AreaEntry *, QString>> placed;
    for (const AreaEntry &entry : input.entries) {
        if (entry.geometry.shape() || entry.geometry.isRestOfPicture())
            placed.append({&entry, map[placed.size() + 1]});
    }
    for (auto it = placed.crbegin(); it != placed.crend(); ++it)
        svg << areaLines(*it->first, it->second, picture);
    svg << u"</svg>"_s;
    page.insert(at, svg.size(), QString());
    std::copy(svg.begin(), svg.end(), page.begin() + at);
    return page;
}

} // namespace quillet

#include "ncsaformat.h"

#include "servermap.h"

#include <QCoreApplication>
#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

QString pointText(int x, int y)
{
    return u"%1,%2"_s.arg(x).arg(y);
}

QString ncsaLine(const AreaEntry &entry)
{
    const QString url = serverMapUrl(*entry.answers.reference);
    if (entry.geometry.isRestOfPicture())
        return u"default "_s + url;
    // The menu text is the area's description, where it can be written between quotes.
    QString start = url;
    const auto &description = entry.answers.description;
    if (description && *description != kNoneMarker && !description->isEmpty()
        && !description->contains(u'"') && !description->contains(u'\n') && !description->contains(u'\r'))
        start += u" \""_s + *description + u'"';
    return std::visit(
        Overloaded{[&](const AreaRect &r) {
                       return u"rect %1 %2 %3"_s.arg(start, pointText(r.left, r.top),
                                                     pointText(r.right, r.bottom));
                   },
                   [&](const AreaCircle &c) {
                       return u"circle %1 %2 %3"_s.arg(
                           start, pointText(c.centre.x(), c.centre.y()),
                           pointText(c.centre.x() + c.radius, c.centre.y()));
                   },
                   [&](const AreaPolygon &p) {
                       QStringList points;
                       for (const QPoint &point : p.points)
                           points << pointText(point.x(), point.y());
                       return u"poly %1 %2"_s.arg(start, points.join(u' '));
                   }},
        *entry.geometry.shape());
}

} // namespace

QString NcsaFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "NCSA server-side map");
}

bool NcsaFormat::recognises(const QByteArray &bytes) const
{
    const ServerMapForm form = serverMapFormOf(bytes);
    return form.isServerMap && !form.parenthesised;
}

FormatMap NcsaFormat::read(const QByteArray &bytes, const QString &fileName) const
{
    FormatMap read;
    read.input.mapName = serverMapNameOf(bytes);
    QUrl base;
    for (const ServerMapLine &line : serverMapLines(bytes, fileName)) {
        // The first word is the URL.
        qsizetype end = 0;
        while (end < line.rest.size() && !line.rest[end].isSpace())
            ++end;
        QString url = line.rest.first(end);
        QStringView rest = QStringView(line.rest).sliced(end).trimmed();
        if (line.keyword == ServerKeyword::Base) {
            // "map" and "referer" leave references as they are, against the page.
            if (url != u"map" && url != u"referer")
                base = QUrl(url);
            continue;
        }
        AreaEntry entry;
        if (url == u"nocontent") { // the server answers a click here with nothing
            entry.answers.noLink = true;
        } else {
            entry.answers.reference = base.isEmpty() ? url : base.resolved(QUrl(url)).toString();
        }
        // A menu text in quotes may stand before the points or after them.
        QString points = rest.toString();
        if (const qsizetype open = points.indexOf(u'"'); open >= 0) {
            const qsizetype close = points.indexOf(u'"', open + 1);
            const qsizetype end = close < 0 ? points.size() : close + 1;
            entry.answers.description = points.sliced(open + 1, end - open - (close < 0 ? 1 : 2));
            points.remove(open, end - open);
        }
        QList<double> numbers = serverMapNumbers(points);
        // The circle's second point lies on its edge.
        if (line.keyword == ServerKeyword::Circle && numbers.size() == 4) {
            numbers = {numbers[0], numbers[1],
                       std::hypot(numbers[2] - numbers[0], numbers[3] - numbers[1])};
        }
        entry.geometry = serverMapGeometry(line, numbers);
        read.input.entries << entry;
    }
    return read;
}

QByteArray NcsaFormat::write(const PageInput &input, const PageAnswers &) const
{
    // References are the page's, so they are read against the page that links to the map.
    QStringList lines{serverMapHeading(input.mapName), u"base referer"_s};
    for (const AreaEntry &entry : input.entries) {
        if (isServerMapEntry(entry))
            lines << ncsaLine(entry);
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace quillet

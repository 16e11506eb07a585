/*
 * Turns a map into CERN text and back. Writing puts a heading first and then a line for each entry
 * that isServerMapEntry accepts. Reading goes through the lines that serverMapLines yields and
 * cuts them into numbers and a URL. Points in parentheses are what recognition asks for beyond
 * being a server map at all.
 */
#include "cernformat.h"

#include "servermap.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

QString pointText(int x, int y)
{
    return u"(%1,%2)"_s.arg(x).arg(y);
}

// Call it only for entries that isServerMapEntry accepted: the reference, and the shape of
// anything but the rest of the picture, are dereferenced without a test here.
QString cernLine(const AreaEntry &entry)
{
    const QString url = serverMapUrl(*entry.answers.reference);
    if (entry.geometry.isRestOfPicture())
        return u"default "_s + url;
    return std::visit(
        Overloaded{[&](const AreaRect &r) {
                       return u"rect %1 %2 %3"_s.arg(pointText(r.left, r.top),
                                                     pointText(r.right, r.bottom), url);
                   },
                   [&](const AreaCircle &c) {
                       // The URL is filled in last, so a "%20" in it is not taken for a
                       // placeholder by a later arg.
                       return u"circle %1 %2 %3"_s.arg(pointText(c.centre.x(), c.centre.y()))
                           .arg(c.radius)
                           .arg(url);
                   },
                   [&](const AreaPolygon &p) {
                       QStringList points;
                       for (const QPoint &point : p.points)
                           points << pointText(point.x(), point.y());
                       return u"poly %1 %2"_s.arg(points.join(u' '), url);
                   }},
        *entry.geometry.shape());
}

} // namespace

QString CernFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "CERN server-side map");
}

bool CernFormat::recognises(const QByteArray &bytes) const
{
    const ServerMapForm form = serverMapFormOf(bytes);
    return form.isServerMap && form.parenthesised;
}

FormatMap CernFormat::read(const QByteArray &bytes, const QString &fileName) const
{
    FormatMap read;
    read.input.mapName = serverMapNameOf(bytes);
    for (const ServerMapLine &line : serverMapLines(bytes, fileName)) {
        // A base line describes no area, so it adds no entry.
        if (line.keyword == ServerKeyword::Base)
            continue;
        // The URL is the last word; the numbers come before it.
        QStringView rest(line.rest);
        // For "(1,2) (3,4) a.html" start stops at 12, leaving "a.html" as the URL and the two
        // points before it. Without a space it reaches 0 and the whole text is the URL.
        qsizetype start = rest.size();
        while (start > 0 && !rest[start - 1].isSpace())
            --start;
        AreaEntry entry;
        entry.answers.reference = rest.sliced(start).toString();
        entry.geometry = serverMapGeometry(line, serverMapNumbers(rest.first(start)));
        read.input.entries << entry;
    }
    return read;
}

QByteArray CernFormat::write(const PageInput &input, const PageAnswers &) const
{
    QStringList lines{serverMapHeading(input.mapName)};
    for (const AreaEntry &entry : input.entries) {
        if (isServerMapEntry(entry))
            lines << cernLine(entry);
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace quillet

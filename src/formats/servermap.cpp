/*
 * Holds the line-based reading and writing that server-side map formats share. One walker skips
 * blank lines and comments and hands keyword and remainder to two users: serverMapLines collects
 * them and throws at the first line it cannot accept, while serverMapFormOf only looks for the
 * form and stops early. A format then takes a line's remainder through serverMapNumbers and
 * serverMapGeometry, which reports trouble under the line number kept from the walk. The heading
 * written and the name read back depend on the same wording.
 */
#include "servermap.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

struct KeywordName {
    QLatin1StringView name;
    ServerKeyword keyword;
};
// Both forms' spellings; servers take them in any case.
const std::array kKeywords{
    KeywordName{"base"_L1, ServerKeyword::Base},     KeywordName{"default"_L1, ServerKeyword::Default},
    KeywordName{"rect"_L1, ServerKeyword::Rect},     KeywordName{"rectangle"_L1, ServerKeyword::Rect},
    KeywordName{"circle"_L1, ServerKeyword::Circle}, KeywordName{"circ"_L1, ServerKeyword::Circle},
    KeywordName{"poly"_L1, ServerKeyword::Poly},     KeywordName{"polygon"_L1, ServerKeyword::Poly},
    KeywordName{"point"_L1, ServerKeyword::Point},
};

std::optional<ServerKeyword> keywordOf(QStringView word)
{
    for (const KeywordName &known : kKeywords) {
        if (word.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.keyword;
    }
    return std::nullopt;
}

// The lines that are neither blank nor comments, each split into its first word and the rest.
template <class Visit> void forEachLine(const QString &text, Visit visit)
{
    int number = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        // Counted before the skip, so messages give the line's place in the file with blanks and
        // comments included.
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        qsizetype end = 0;
        while (end < line.size() && !line[end].isSpace())
            ++end;
        // A visitor ends the walk by returning false. Both arguments are views into text, so a
        // visitor that keeps them must copy, as serverMapLines does with toString().
        if (!visit(number, line.first(end), line.sliced(end).trimmed()))
            return;
    }
}

[[noreturn]] void refuseLine(int line, const QString &why)
{
    throw Error(QCoreApplication::translate("MapFormat", "Line %1: %2").arg(line).arg(why));
}

} // namespace

QList<ServerMapLine> serverMapLines(const QByteArray &bytes, const QString &fileName)
{
    QList<ServerMapLine> lines;
    forEachLine(QString::fromUtf8(bytes), [&](int number, QStringView word, QStringView rest) {
        const auto keyword = keywordOf(word);
        if (!keyword) {
            refuseLine(number,
                       QCoreApplication::translate("MapFormat", "\"%1\" is not a shape of a server-side map.")
                           .arg(word));
        }
        if (*keyword == ServerKeyword::Point) {
            refuseLine(number,
                       QCoreApplication::translate(
                           "MapFormat", "A point takes the clicks nearest to it, which a page's map cannot do."));
        }
        lines.append({number, *keyword, rest.toString()});
        return true;
    });
    // A file of nothing but blanks and comments ends up here, as does an empty one.
    if (lines.isEmpty())
        throw Error(QCoreApplication::translate("MapFormat", "No image map with areas found in %1").arg(fileName));
    return lines;
}

ServerMapForm serverMapFormOf(const QByteArray &bytes)
{
    ServerMapForm form;
    bool first = true;
    forEachLine(QString::fromUtf8(bytes), [&](int, QStringView word, QStringView rest) {
        // Only the first significant line has to begin with a keyword; an unknown word further
        // down does not change the answer here, though serverMapLines throws on it.
        if (first && !keywordOf(word))
            return false;
        first = false;
        form.isServerMap = true;
        form.parenthesised = form.parenthesised || rest.startsWith(u'(');
        // One parenthesis settles the form, so the remaining lines need no look.
        return !form.parenthesised;
    });
    return form;
}

QList<double> serverMapNumbers(QStringView text)
{
    QList<double> numbers;
    const auto separates = [](QChar c) { return c.isSpace() || c == u',' || c == u'(' || c == u')'; };
    qsizetype i = 0;
    while (i < text.size()) {
        if (separates(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !separates(text[end]))
            ++end;
        bool ok = false;
        const double number = text.sliced(i, end - i).toDouble(&ok);
        // A word that is no number becomes NaN instead of being dropped: the count stays true and
        // serverMapGeometry refuses the line.
        numbers << (ok ? number : std::nan(""));
        i = end;
    }
    return numbers;
}

AreaGeometry serverMapGeometry(const ServerMapLine &line, const QList<double> &numbers)
{
    QList<int> n;
    for (double number : numbers) {
        // Written as a negation so that NaN, which fails every comparison, is refused too. The
        // open bounds admit what rounds into the range: -0.4 gives 0 and 32767.4 gives 32767, but
        // -0.5 would round to -1.
        if (!(number > -0.5 && number < kMaxCoordinate + 0.5)) {
            refuseLine(line.number,
                       QCoreApplication::translate("MapFormat", "Its numbers are not all from 0 to 32767."));
        }
        n << int(std::lround(number));
    }
    switch (line.keyword) {
    case ServerKeyword::Rect:
        if (n.size() == 4)
            return AreaGeometry(AreaRect{n[0], n[1], n[2], n[3]});
        // A wrong count leaves the switch and meets the refusal at the end.
        break;
    case ServerKeyword::Circle:
        if (n.size() == 3)
            return AreaGeometry(AreaShape(AreaCircle{{n[0], n[1]}, n[2]}));
        break;
    case ServerKeyword::Poly:
        // Each point takes two numbers, so six make a triangle, while four are too few and seven
        // leave one without a partner.
        if (n.size() >= 2 * kLeastPolygonPoints && n.size() % 2 == 0) {
            AreaPolygon polygon;
            for (qsizetype i = 0; i < n.size(); i += 2)
                polygon.points << QPoint(n[i], n[i + 1]);
            return AreaGeometry(AreaShape(polygon));
        }
        break;
    case ServerKeyword::Base:
    case ServerKeyword::Default:
    case ServerKeyword::Point:
        // Numbers on such a line have passed the range check above and are otherwise ignored.
        return AreaGeometry::restOfPicture();
    }
    refuseLine(line.number,
               QCoreApplication::translate("MapFormat", "It does not have the numbers its shape needs."));
}

QString serverMapUrl(const QString &reference)
{
    QString url;
    for (QChar c : reference) {
        // A percent sign passes through unchanged, so a reference that is already encoded is not
        // encoded twice.
        if (!(c.isSpace() || c == u'"' || c == u'(' || c == u')')) {
            url += c;
            continue;
        }
        // Each UTF-8 byte gets its own escape: a space becomes %20, a no-break space %C2%A0. The
        // cast to uchar keeps bytes above 127 from turning into huge values.
        for (const char byte : QString(c).toUtf8())
            url += u"%%1"_s.arg(uint(uchar(byte)), 2, 16, QChar(u'0')).toUpper();
    }
    return url;
}

QString serverMapNameOf(const QByteArray &bytes)
{
    // Must match the text of serverMapHeading. The greedy group lets the name itself contain
    // quotes, and the optional \r accepts files with CRLF line ends.
    static const QRegularExpression heading(u"^# Image map \"(.*)\", written by Quillet\\r?$"_s);
    const qsizetype end = bytes.indexOf('\n');
    const QRegularExpressionMatch match =
        heading.match(QString::fromUtf8(end < 0 ? bytes : bytes.first(end)));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString serverMapHeading(const QString &mapName)
{
    // The pages Quillet writes never depend on the user's language, nor do its map files.
    QString name = mapName;
    // A line break would end the comment early and leave the rest of the name to be read as a map
    // line.
    for (QChar &c : name) {
        if (c == u'\n' || c == u'\r')
            c = u' ';
    }
    return u"# Image map \"%1\", written by Quillet"_s.arg(name);
}

bool isServerMapEntry(const AreaEntry &entry)
{
    // ncsaLine dereferences the reference and, unless the area is the rest of the picture, the
    // shape without checking, so entries must pass this test first.
    return (entry.geometry.shape() || entry.geometry.isRestOfPicture()) && !entry.answers.noLink
           && entry.answers.reference && !entry.answers.reference->isEmpty();
}

} // namespace quillet

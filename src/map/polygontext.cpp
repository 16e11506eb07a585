/*
 * Turns a polygon's points into editable text and back, the reading side accepting whatever the
 * writing side makes of a valid polygon.
 */
#include "polygontext.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

QString polygonPointsText(const AreaPolygon &polygon)
{
    QStringList points;
    for (const QPoint &point : polygon.points)
        points << u"%1,%2"_s.arg(point.x()).arg(point.y());
    return points.join(u' ');
}

std::optional<AreaPolygon> polygonOfText(const QString &text)
{
    // Runs of separators count as one, and empty parts at either end are dropped: "10,20; 30,40
    // 55,90" gives six numbers, three points.
    static const QRegularExpression parting(u"[\\s,;]+"_s);
    const QStringList numbers = text.split(parting, Qt::SkipEmptyParts);
    if (numbers.size() % 2 != 0 || numbers.size() < 2 * kLeastPolygonPoints)
        return {};
    AreaPolygon polygon;
    for (qsizetype i = 0; i < numbers.size(); i += 2) {
        bool xRead = false;
        bool yRead = false;
        const int x = numbers.at(i).toInt(&xRead);
        const int y = numbers.at(i + 1).toInt(&yRead);
        const auto within = [](int value) {
            return value >= kMinCoordinate && value <= kMaxCoordinate;
        };
        // toInt gives 0 on failure, so the flags are needed to tell bad or overflowing text from a
        // typed 0.
        if (!xRead || !yRead || !within(x) || !within(y))
            return {};
        polygon.points << QPoint(x, y);
    }
    return polygon;
}

} // namespace quillet

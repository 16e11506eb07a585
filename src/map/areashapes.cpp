/*
 * Writes a shape as text by visiting whichever kind the variant holds. shapeCoordinatesText
 * produces the bare numbers through numbersText, and shapeDisplayLine puts a kind name before them
 * where needed.
 */
#include "areashapes.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// Numbers of three digits or more, as the coordinates field writes them.
QString numbersText(std::initializer_list<int> numbers)
{
    QString text;
    for (int number : numbers) {
        // An empty text marks the first number, since every number adds at least three characters.
        if (!text.isEmpty())
            text += u',';
        // The width pads but does not cut: 10 becomes "010" while 1500 stays "1500".
        text += u"%1"_s.arg(number, 3, 10, QChar(u'0'));
    }
    return text;
}

} // namespace

QString shapeCoordinatesText(const AreaShape &shape)
{
    // There is a lambda for each kind and no catch-all, so a kind added to AreaShape fails to
    // compile until it is handled here.
    return std::visit(
        Overloaded{[](const AreaRect &rect) {
                       return numbersText({rect.left, rect.top, rect.right, rect.bottom});
                   },
                   [](const AreaCircle &circle) {
                       return numbersText(
                           {circle.centre.x(), circle.centre.y(), circle.radius});
                   },
                   [](const AreaPolygon &polygon) {
                       // Each point becomes an "x,y" pair and the pairs are joined by the same
                       // comma, so the result is one flat list; no points give an empty text.
                       QStringList points;
                       points.reserve(polygon.points.size());
                       for (const QPoint &point : polygon.points)
                           points << numbersText({point.x(), point.y()});
                       return points.join(u',');
                   }},
        shape);
}

QString shapeDisplayLine(const AreaShape &shape)
{
    // This visit only chooses the prefix; the lambdas ignore their argument and pass on the whole
    // shape.
    return std::visit(Overloaded{[&](const AreaRect &) { return shapeCoordinatesText(shape); },
                                 [&](const AreaCircle &) {
                                     return u"circle "_s + shapeCoordinatesText(shape);
                                 },
                                 [&](const AreaPolygon &) {
                                     return u"polygon "_s + shapeCoordinatesText(shape);
                                 }},
                      shape);
}

} // namespace quillet

/*
 * Formats shapes as text and moves them. Each operation visits the variant with one lambda per
 * kind, so adding a kind to AreaShape fails to compile until these visitors handle it. The display
 * line builds on the coordinates text, which keeps the two in step. Coordinates are not checked
 * against the limits here.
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
        if (!text.isEmpty())
            text += u',';
        // Three is a least width, not a limit: 7 becomes 007, while 1500 keeps its four digits.
        text += u"%1"_s.arg(number, 3, 10, QChar(u'0'));
    }
    return text;
}

} // namespace

QString shapeCoordinatesText(const AreaShape &shape)
{
    return std::visit(
        Overloaded{[](const AreaRect &rect) {
                       return numbersText({rect.left, rect.top, rect.right, rect.bottom});
                   },
                   [](const AreaCircle &circle) {
                       return numbersText(
                           {circle.centre.x(), circle.centre.y(), circle.radius});
                   },
                   [](const AreaPolygon &polygon) {
                       // Points are formatted in pairs and joined by the same comma, so (10,10)
                       // and (100,10) read 010,010,100,010.
                       QStringList points;
                       points.reserve(polygon.points.size());
                       for (const QPoint &point : polygon.points)
                           points << numbersText({point.x(), point.y()});
                       return points.join(u',');
                   }},
        shape);
}

AreaShape shiftedShape(const AreaShape &shape, const QPoint &shift)
{
    return std::visit(
        Overloaded{[&](const AreaRect &rect) -> AreaShape {
                       return AreaRect{rect.left + shift.x(), rect.top + shift.y(),
                                       rect.right + shift.x(), rect.bottom + shift.y()};
                   },
                   [&](const AreaCircle &circle) -> AreaShape {
                       // The radius is a length, so only the centre moves.
                       return AreaCircle{circle.centre + shift, circle.radius};
                   },
                   [&](AreaPolygon polygon) -> AreaShape {
                       // The polygon is taken by value, so this changes a copy and the caller's
                       // shape keeps its points.
                       for (QPoint &point : polygon.points)
                           point += shift;
                       return polygon;
                   }},
        shape);
}

QString shapeDisplayLine(const AreaShape &shape)
{
    // The alternative only decides the prefix; the numbers come from the captured variant.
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

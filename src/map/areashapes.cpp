#include "areashapes.h"

#include <QStringList>

#include <algorithm>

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
    return std::visit(Overloaded{[&](const AreaRect &) { return shapeCoordinatesText(shape); },
                                 [&](const AreaCircle &) {
                                     return u"circle "_s + shapeCoordinatesText(shape);
                                 },
                                 [&](const AreaPolygon &) {
                                     return u"polygon "_s + shapeCoordinatesText(shape);
                                 }},
                      shape);
}

QRect pixelBounds(const AreaShape &shape)
{
    return std::visit(
        Overloaded{[](const AreaRect &rect) {
                       return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom));
                   },
                   [](const AreaCircle &circle) {
                       const QPoint reach(circle.radius, circle.radius);
                       return QRect(circle.centre - reach, circle.centre + reach);
                   },
                   [](const AreaPolygon &polygon) {
                       if (polygon.points.isEmpty())
                           return QRect();
                       QRect bounds(polygon.points.first(), polygon.points.first());
                       for (const QPoint &point : polygon.points) {
                           bounds.setLeft(std::min(bounds.left(), point.x()));
                           bounds.setRight(std::max(bounds.right(), point.x()));
                           bounds.setTop(std::min(bounds.top(), point.y()));
                           bounds.setBottom(std::max(bounds.bottom(), point.y()));
                       }
                       return bounds;
                   }},
        shape);
}

} // namespace quillet

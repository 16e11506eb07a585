#include "arrange.h"

#include <QRect>

#include <algorithm>
#include <numeric>
#include <optional>

namespace quillet {

namespace {

// A coordinate stretched from the span [from, from + was] to [from, from + wanted].
int stretched(int value, int from, int was, int wanted)
{
    if (was == 0)
        return value;
    return from + int(std::lround(double(value - from) * wanted / was));
}

// The shape given this extent (right minus left, bottom minus top) from its top left corner;
// none keeps that extent as it is. A circle follows the width when it is given.
AreaShape resized(const AreaShape &shape, std::optional<int> wantedWidth,
                  std::optional<int> wantedHeight)
{
    const QRect bounds = pixelBounds(shape);
    const int wasWidth = bounds.right() - bounds.left();
    const int wasHeight = bounds.bottom() - bounds.top();
    const int width = wantedWidth.value_or(wasWidth);
    const int height = wantedHeight.value_or(wasHeight);
    return std::visit(
        Overloaded{[&](const AreaRect &rect) -> AreaShape {
                       return AreaRect{rect.left, rect.top, rect.left + width, rect.top + height};
                   },
                   [&](const AreaCircle &circle) -> AreaShape {
                       const int radius = (wantedWidth ? width : height) / 2;
                       const QPoint corner = circle.centre - QPoint(circle.radius, circle.radius);
                       return AreaCircle{corner + QPoint(radius, radius), radius};
                   },
                   [&](AreaPolygon polygon) -> AreaShape {
                       for (QPoint &point : polygon.points)
                           point = {stretched(point.x(), bounds.left(), wasWidth, width),
                                    stretched(point.y(), bounds.top(), wasHeight, height)};
                       return polygon;
                   }},
        shape);
}

QList<AreaShape> aligned(const QList<AreaShape> &shapes, Arrangement arrangement)
{
    QRect all;
    for (const AreaShape &shape : shapes)
        all |= pixelBounds(shape);
    QList<AreaShape> result;
    for (const AreaShape &shape : shapes) {
        const QRect own = pixelBounds(shape);
        QPoint shift;
        switch (arrangement) {
        case Arrangement::AlignLeft: shift.setX(all.left() - own.left()); break;
        case Arrangement::AlignRight: shift.setX(all.right() - own.right()); break;
        case Arrangement::AlignTop: shift.setY(all.top() - own.top()); break;
        case Arrangement::AlignBottom: shift.setY(all.bottom() - own.bottom()); break;
        case Arrangement::AlignHorizontalCentres:
            shift.setX((all.left() + all.right()) / 2 - (own.left() + own.right()) / 2);
            break;
        case Arrangement::AlignVerticalCentres:
            shift.setY((all.top() + all.bottom()) / 2 - (own.top() + own.bottom()) / 2);
            break;
        default: break;
        }
        result << shiftedShape(shape, shift);
    }
    return result;
}

// Equal gaps along one axis between the shapes taken in the order of their low edges, the
// first and the last staying where they are; the spare room left by rounding goes to the
// first gaps.
QList<AreaShape> distributed(const QList<AreaShape> &shapes, Qt::Orientation along)
{
    const auto low = [&](const QRect &r) { return along == Qt::Horizontal ? r.left() : r.top(); };
    const auto high = [&](const QRect &r) {
        return along == Qt::Horizontal ? r.right() : r.bottom();
    };
    QList<int> order(shapes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return low(pixelBounds(shapes.at(a))) < low(pixelBounds(shapes.at(b)));
    });
    const QRect first = pixelBounds(shapes.at(order.first()));
    const QRect last = pixelBounds(shapes.at(order.last()));
    // The room from the first's low edge to the last's high one, less the shapes' own
    // extents, shared among the gaps (an extent counts its pixels: high - low + 1).
    qint64 room = high(last) - low(first) + 1;
    for (int i : order) {
        const QRect own = pixelBounds(shapes.at(i));
        room -= high(own) - low(own) + 1;
    }
    const int gaps = int(order.size()) - 1;
    const qint64 gap = room >= 0 ? room / gaps : -((-room + gaps - 1) / gaps);
    qint64 spare = room - gap * gaps;
    QList<AreaShape> result = shapes;
    int next = low(first);
    for (int i : order) {
        const QRect own = pixelBounds(shapes.at(i));
        const int shift = i == order.last() ? 0 : next - low(own);
        result[i] = shiftedShape(shapes.at(i), along == Qt::Horizontal ? QPoint(shift, 0)
                                                                  : QPoint(0, shift));
        next += high(own) - low(own) + 1 + int(gap) + (spare > 0 ? 1 : 0);
        if (spare > 0)
            --spare;
    }
    return result;
}

} // namespace

QList<AreaShape> arrangedShapes(const QList<AreaShape> &shapes, Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::DistributeHorizontally:
    case Arrangement::DistributeVertically:
        if (shapes.size() < 3)
            return shapes;
        return distributed(shapes, arrangement == Arrangement::DistributeHorizontally
                                       ? Qt::Horizontal
                                       : Qt::Vertical);
    case Arrangement::SameWidth:
    case Arrangement::SameHeight:
    case Arrangement::SameSize: {
        if (shapes.size() < 2)
            return shapes;
        const QRect model = pixelBounds(shapes.first());
        const bool width = arrangement != Arrangement::SameHeight;
        const bool height = arrangement != Arrangement::SameWidth;
        QList<AreaShape> result;
        for (const AreaShape &shape : shapes)
            result << resized(shape,
                              width ? std::optional(model.right() - model.left()) : std::nullopt,
                              height ? std::optional(model.bottom() - model.top()) : std::nullopt);
        return result;
    }
    default:
        return shapes.size() < 2 ? shapes : aligned(shapes, arrangement);
    }
}

} // namespace quillet

#include "shapepixels.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace quillet {

namespace {

// Twice the signed area of the triangle a, b, p: which side of the line a-b p lies on.
qint64 cross(const QPoint &a, const QPoint &b, const QPoint &p)
{
    return qint64(b.x() - a.x()) * (p.y() - a.y()) - qint64(b.y() - a.y()) * (p.x() - a.x());
}

bool onSegment(const QPoint &a, const QPoint &b, const QPoint &p)
{
    return cross(a, b, p) == 0 && std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x())
           && std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
}

// Whether the edge a-b spans the row for the ray test: half-open, so that a point where two
// edges meet counts once.
bool spansRow(const QPoint &a, const QPoint &b, int row)
{
    return (a.y() > row) != (b.y() > row);
}

bool hitsPolygon(const QList<QPoint> &points, const QPoint &p)
{
    if (points.size() < kLeastPolygonPoints)
        return false;
    bool inside = false;
    for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const QPoint &a = points[j];
        const QPoint &b = points[i];
        if (onSegment(a, b, p))
            return true;
        // A ray from p to the right crosses the edge: the edge spans p's row and p lies
        // left of it.
        if (spansRow(a, b, p.y()))
            inside ^= (cross(a, b, p) > 0) == (b.y() > a.y());
    }
    return inside;
}

// Where the edge a-b (not level) crosses the row, as the fraction numerator / denominator
// with a positive denominator.
struct Crossing {
    qint64 numerator;
    qint64 denominator;

    // The smallest whole x at or right of the crossing.
    qint64 ceiling() const
    {
        const qint64 q = numerator / denominator;
        return q * denominator < numerator ? q + 1 : q;
    }
    bool whole() const { return numerator % denominator == 0; }
    bool operator<(const Crossing &other) const
    {
        return numerator * other.denominator < other.numerator * denominator;
    }
};

Crossing crossingAt(const QPoint &a, const QPoint &b, int row)
{
    qint64 denominator = b.y() - a.y();
    qint64 numerator = qint64(a.x()) * denominator + qint64(b.x() - a.x()) * (row - a.y());
    if (denominator < 0) {
        denominator = -denominator;
        numerator = -numerator;
    }
    return {numerator, denominator};
}

// A row's crossings and runs, kept off the heap for the few a row usually has.
template<typename T>
using RowItems = QVarLengthArray<T, 16>;

// The runs sorted and joined where they overlap or touch.
QList<PixelSpan> joined(RowItems<PixelSpan> &spans)
{
    std::sort(spans.begin(), spans.end(),
              [](const PixelSpan &a, const PixelSpan &b) { return a.first < b.first; });
    QList<PixelSpan> runs;
    runs.reserve(spans.size());
    for (const PixelSpan &span : spans) {
        if (!runs.isEmpty() && span.first <= runs.last().last + 1)
            runs.last().last = std::max(runs.last().last, span.last);
        else
            runs << span;
    }
    return runs;
}

// The row of a polygon as hitsPolygon decides it: a pixel inside is left of an odd number
// of the crossings of the row, so the inside runs from each odd crossing up to the next
// one; the outline's own pixels are added to it.
QList<PixelSpan> polygonRow(const QList<QPoint> &points, int row)
{
    if (points.size() < kLeastPolygonPoints)
        return {};
    RowItems<Crossing> crossings;
    RowItems<PixelSpan> spans;
    for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const QPoint &a = points[j];
        const QPoint &b = points[i];
        if (row < std::min(a.y(), b.y()) || row > std::max(a.y(), b.y()))
            continue;
        if (a.y() == b.y()) {
            spans << PixelSpan{std::min(a.x(), b.x()), std::max(a.x(), b.x())};
            continue;
        }
        const Crossing crossing = crossingAt(a, b, row);
        if (crossing.whole()) {
            const int x = int(crossing.numerator / crossing.denominator);
            spans << PixelSpan{x, x};
        }
        if (spansRow(a, b, row))
            crossings << crossing;
    }
    std::sort(crossings.begin(), crossings.end());
    for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
        const qint64 first = crossings[i].ceiling();
        const qint64 last = crossings[i + 1].ceiling() - 1;
        if (first <= last)
            spans << PixelSpan{int(first), int(last)};
    }
    return joined(spans);
}

// The largest whole w with w * w <= value.
qint64 wholeRoot(qint64 value)
{
    qint64 root = qint64(std::sqrt(double(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

} // namespace

QRect areaBounds(const QSize &picture)
{
    const QSize full(kMaxCoordinate + 1, kMaxCoordinate + 1);
    return QRect(QPoint(0, 0), picture.isEmpty() ? full : picture.boundedTo(full));
}

namespace {

// The rectangle with its corners in order, as a browser takes corners given in reverse.
AreaRect ordered(const AreaRect &rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

} // namespace

bool hitsShape(const AreaShape &shape, const QPoint &pixel)
{
    return std::visit(
        Overloaded{[&](const AreaRect &typed) {
                       const AreaRect rect = ordered(typed);
                       return rect.left <= pixel.x() && pixel.x() <= rect.right
                              && rect.top <= pixel.y() && pixel.y() <= rect.bottom;
                   },
                   [&](const AreaCircle &circle) {
                       const qint64 dx = pixel.x() - circle.centre.x();
                       const qint64 dy = pixel.y() - circle.centre.y();
                       return dx * dx + dy * dy <= qint64(circle.radius) * circle.radius;
                   },
                   [&](const AreaPolygon &polygon) { return hitsPolygon(polygon.points, pixel); }},
        shape);
}

QRect pixelBounds(const AreaShape &shape)
{
    return std::visit(
        Overloaded{[](const AreaRect &typed) {
                       const AreaRect rect = ordered(typed);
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

QList<PixelSpan> rowSpans(const AreaShape &shape, int row)
{
    return std::visit(
        Overloaded{[&](const AreaRect &typed) -> QList<PixelSpan> {
                       const AreaRect rect = ordered(typed);
                       if (row < rect.top || row > rect.bottom)
                           return {};
                       return {PixelSpan{rect.left, rect.right}};
                   },
                   [&](const AreaCircle &circle) -> QList<PixelSpan> {
                       const qint64 dy = row - circle.centre.y();
                       const qint64 room = qint64(circle.radius) * circle.radius - dy * dy;
                       if (circle.radius < 0 || room < 0)
                           return {};
                       const int reach = int(wholeRoot(room));
                       return {PixelSpan{circle.centre.x() - reach, circle.centre.x() + reach}};
                   },
                   [&](const AreaPolygon &polygon) { return polygonRow(polygon.points, row); }},
        shape);
}

} // namespace quillet

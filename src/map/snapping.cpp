/*
 * Finds the small shift that brings a dragged point or area onto a nearby line. snapTargets
 * gathers sorted lines per axis, snapTolerance turns the reach on screen into picture pixels, and
 * snapPoint and snapBounds hand both to snapAlong once for each axis. The axes are independent, so
 * x may snap while y keeps a shift of 0.
 */
#include "snapping.h"

#include <algorithm>
#include <cmath>

namespace quillet {

namespace {

void addLines(QList<int> &lines, int low, int high)
{
    lines << low << (low + high) / 2 << high;
}

// The line nearest to the coordinate, from the sorted lines.
std::optional<int> nearestLine(const QList<int> &lines, int coordinate)
{
    const auto after = std::lower_bound(lines.cbegin(), lines.cend(), coordinate);
    std::optional<int> nearest;
    if (after != lines.cend())
        nearest = *after;
    // Only the neighbours on either side can be nearest. The strict comparison gives a tie to the
    // higher line: 15 between 10 and 20 takes 20.
    if (after != lines.cbegin()
        && (!nearest || coordinate - *std::prev(after) < *nearest - coordinate))
        nearest = *std::prev(after);
    return nearest;
}

int nearestGridLine(int coordinate, int grid)
{
    // Halves round away from zero: with a grid of 10, 14 gives 10 and 15 gives 20. The grid must
    // not be 0, which snapAlong checks before calling.
    return int(std::lround(double(coordinate) / grid)) * grid;
}

} // namespace

double snapTolerance(double zoom)
{
    // At zoom 2 the reach of 6 view pixels is 3 picture pixels. The zoom must be above 0.
    return kSnapReach / zoom;
}

SnapTargets snapTargets(const QSize &picture, const QList<std::optional<AreaShape>> &shapes,
                        const QList<int> &leftOut, int grid)
{
    SnapTargets targets;
    targets.grid = grid;
    if (!picture.isEmpty()) {
        targets.xs << 0 << picture.width() - 1;
        targets.ys << 0 << picture.height() - 1;
    }
    QList<bool> out(shapes.size(), false);
    for (int row : leftOut) {
        if (row >= 0 && row < shapes.size())
            out[row] = true;
    }
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        if (out.at(i) || !shapes.at(i))
            continue;
        const QRect bounds = pixelBounds(*shapes.at(i));
        addLines(targets.xs, bounds.left(), bounds.right());
        addLines(targets.ys, bounds.top(), bounds.bottom());
    }
    // nearestLine searches by halves, so the lines must be sorted before they are returned.
    for (QList<int> *lines : {&targets.xs, &targets.ys}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    return targets;
}

AxisSnap snapAlong(const QList<int> &lines, int grid, const QList<int> &coordinates,
                   double tolerance)
{
    AxisSnap best;
    double bestDistance = tolerance;
    const auto consider = [&](int coordinate, std::optional<int> line) {
        if (!line)
            return;
        const double distance = std::abs(*line - coordinate);
        if (distance < bestDistance || (distance == bestDistance && !best.line)) {
            best = {*line - coordinate, line};
            bestDistance = distance;
        }
    };
    for (int coordinate : coordinates)
        consider(coordinate, nearestLine(lines, coordinate));
    if (grid > 0) {
        for (int coordinate : coordinates)
            consider(coordinate, nearestGridLine(coordinate, grid));
    }
    return best;
}

Snap snapPoint(const SnapTargets &targets, const QPoint &point, double tolerance)
{
    return {snapAlong(targets.xs, targets.grid, {point.x()}, tolerance),
            snapAlong(targets.ys, targets.grid, {point.y()}, tolerance)};
}

Snap snapBounds(const SnapTargets &targets, const QRect &bounds, double tolerance)
{
    // The centre is halved as in addLines, so areas of equal extent line up on it exactly. Coming
    // last, it loses ties to the edges.
    return {snapAlong(targets.xs, targets.grid,
                      {bounds.left(), bounds.right(), (bounds.left() + bounds.right()) / 2},
                      tolerance),
            snapAlong(targets.ys, targets.grid,
                      {bounds.top(), bounds.bottom(), (bounds.top() + bounds.bottom()) / 2},
                      tolerance)};
}

} // namespace quillet

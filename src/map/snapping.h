#pragma once

#include "shapepixels.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace quillet {

// Where points being drawn, moved or resized may snap to along each axis: the lines of the
// picture's edges and of other areas' edges and centres, and the grid.
struct SnapTargets {
    QList<int> xs; // the vertical lines, sorted
    QList<int> ys; // the horizontal lines, sorted
    int grid = 0;  // the grid's spacing in picture pixels; none when 0
};

// How near a target a point snaps, in view pixels, and that reach in picture pixels at a zoom.
inline constexpr double kSnapReach = 6;
double snapTolerance(double zoom);

// The targets on a picture of that size: its edges, and the left, centre and right (top,
// middle, bottom) of each shape's pixelBounds, but for the shapes at the rows left out
// (those being moved) and the entries without a shape.
SnapTargets snapTargets(const QSize &picture, const QList<std::optional<AreaShape>> &shapes,
                        const QList<int> &leftOut, int grid);

// A snap along one axis: the shift that brings a coordinate onto the line, and that line.
struct AxisSnap {
    int shift = 0;
    std::optional<int> line; // none when nothing was near enough

    bool operator==(const AxisSnap &) const = default;
};

// The nearest of the lines and the grid's lines within tolerance picture pixels of any of
// the coordinates; on a tie a line comes before the grid, and the first coordinate before
// the others.
AxisSnap snapAlong(const QList<int> &lines, int grid, const QList<int> &coordinates,
                   double tolerance);

// A snap in both directions: the shift, and the lines snapped to, for guides.
struct Snap {
    AxisSnap x;
    AxisSnap y;

    QPoint shift() const { return {x.shift, y.shift}; }
};

// A point snapped within tolerance picture pixels.
Snap snapPoint(const SnapTargets &targets, const QPoint &point, double tolerance);
// An area's bounds snapped by their edges or their centre.
Snap snapBounds(const SnapTargets &targets, const QRect &bounds, double tolerance);

} // namespace quillet

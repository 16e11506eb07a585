#pragma once

#include <QPoint>
#include <QRect>

// What Shift makes of a drag: squares, round sizes and straight angles.

namespace quillet {

// The corner opposite anchor of the square a drag from anchor towards pixel makes, on the
// pixel's side: its side the larger of the drag's two, cut to a whole number of steps and to
// the room the bounds leave. The anchor is taken within the bounds first.
QPoint squareCorner(const QPoint &anchor, const QPoint &pixel, const QRect &bounds, int step = 1);

// The point nearest to pixel on the lines through from at a multiple of 45 degrees.
QPoint angledPoint(const QPoint &from, const QPoint &pixel);

} // namespace quillet

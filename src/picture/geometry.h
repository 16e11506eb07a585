#pragma once

#include "map/areashapes.h"
#include "map/shapepixels.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace quillet {

inline constexpr double kMinZoom = 1.0 / 16;
inline constexpr double kMaxZoom = 16.0;

// Where a press falls on an area: on one of its eight handles, inside it, or outside.
enum class Grip { Outside, Inside, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

// The rectangle with the two pixels as opposite corners, in any order.
AreaRect rectBetween(const QPoint &a, const QPoint &b);

// The rectangle cut to the bounds; one wholly outside shrinks onto the nearest edge.
AreaRect clampedRect(const AreaRect &rect, const QRect &bounds);

// The area's rectangle in picture coordinates: corner pixels included, so it ends one past
// its right and bottom pixels.
QRectF sceneRectOf(const AreaRect &rect);

// The picture point where a handle of the area sits.
QPointF handlePoint(const AreaRect &rect, Grip handle);

// The rectangle shifted by delta picture pixels, stopping at the bounds with its size kept.
AreaRect movedRect(const AreaRect &rect, const QPoint &delta, const QRect &bounds);

// The rectangle a drag of delta picture pixels gives when it started on grip: the inside
// moves it, a handle moves its edges. Edges dragged across each other swap.
AreaRect draggedRect(const AreaRect &rect, Grip grip, const QPoint &delta, const QRect &bounds);

// The zoom steps: one step in or out from any zoom, and the limits.
double zoomedIn(double zoom);
double zoomedOut(double zoom);
double clampedZoom(double zoom);
// The largest zoom at which the whole picture fits the viewport.
double fitZoom(const QSize &picture, const QSize &viewport);

// Mapping between the view and the picture at a zoom, origin being the picture point at
// the view's top left.
QPointF pictureAt(const QPointF &viewPoint, double zoom, const QPointF &origin);
QPointF viewAt(const QPointF &picturePoint, double zoom, const QPointF &origin);
// The pixel a picture point falls in.
QPoint pixelAt(const QPointF &picturePoint);

// Where a window that would like to be `wanted` large stands beside the main window's frame:
// to its right where the screen has room for at least `least`, narrowed to that room, else
// below it, shortened to the room there but never below `least`; never over it.
QRect besideFrame(const QRect &mainFrame, const QSize &wanted, const QSize &least,
                  const QRect &screen);

// The size to decode a picture at so that it takes at most budget bytes at four bytes a
// pixel: its own size when it fits, else halved as often as it takes. Empty when it does
// not fit and the format cannot decode scaled.
QSize decodeSize(const QSize &natural, qint64 budget, bool canScale);

} // namespace quillet

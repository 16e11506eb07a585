/*
 * Pure calculations for the picture view: rectangles dragged by their grips, zoom steps, mapping
 * between view and picture, and sizes for windows and decoding. An AreaRect, like a QRect's
 * right() and bottom(), names its last pixel, so its width is right - left + 1; the ones added and
 * left out below follow from that. Nothing here keeps state.
 */
#include "geometry.h"

#include <QtMath>

#include <algorithm>
#include <array>

namespace quillet {

namespace {

// Zoom steps that keep picture pixels whole or in small fractions on screen.
constexpr std::array kZoomSteps{1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3,
                                1.0 / 2,  2.0 / 3,  1.0,     1.5,     2.0,     3.0,
                                4.0,      6.0,      8.0,     12.0,    16.0};

// Zooms that differ by less than this are the same step: fit-to-window leaves any value.
constexpr double kSameZoom = 1e-9;

// The value kept between low and high; low wins where there is no room between them, so
// that something too big for its room starts at the room's start.
int within(int low, int value, int high)
{
    // The order of min and max lets low win: within(0, 5, -3) gives 0, where std::clamp would be
    // undefined because low is above high.
    return std::max(low, std::min(value, high));
}

bool movesLeft(Grip grip)
{
    return grip == Grip::TopLeft || grip == Grip::Left || grip == Grip::BottomLeft;
}
bool movesRight(Grip grip)
{
    return grip == Grip::TopRight || grip == Grip::Right || grip == Grip::BottomRight;
}
bool movesTop(Grip grip)
{
    return grip == Grip::TopLeft || grip == Grip::Top || grip == Grip::TopRight;
}
bool movesBottom(Grip grip)
{
    return grip == Grip::BottomLeft || grip == Grip::Bottom || grip == Grip::BottomRight;
}

} // namespace

AreaRect rectBetween(const QPoint &a, const QPoint &b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
            std::max(a.y(), b.y())};
}

AreaRect clampedRect(const AreaRect &rect, const QRect &bounds)
{
    // Each edge is clamped by itself, so with bounds 0 to 99 a rectangle from 120 to 150 becomes
    // the single column 99 and never an empty one.
    const auto x = [&](int v) { return within(bounds.left(), v, bounds.right()); };
    const auto y = [&](int v) { return within(bounds.top(), v, bounds.bottom()); };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

QRectF sceneRectOf(const AreaRect &rect)
{
    return QRectF(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
}

QPointF handlePoint(const AreaRect &rect, Grip handle)
{
    const QRectF r = sceneRectOf(rect);
    const double x = movesLeft(handle) ? r.left() : movesRight(handle) ? r.right() : r.center().x();
    const double y = movesTop(handle) ? r.top() : movesBottom(handle) ? r.bottom() : r.center().y();
    return {x, y};
}

AreaRect movedRect(const AreaRect &rect, const QPoint &delta, const QRect &bounds)
{
    // One less than the pixel count, so that left + width is again the last pixel. With bounds 0
    // to 99, moving 90..95 by 10 gives width 5, left 94 and right 99. A rectangle wider than the
    // bounds starts at their left and runs past their right.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int left = within(bounds.left(), rect.left + delta.x(), bounds.right() - width);
    const int top = within(bounds.top(), rect.top + delta.y(), bounds.bottom() - height);
    return {left, top, left + width, top + height};
}

AreaRect draggedRect(const AreaRect &rect, Grip grip, const QPoint &delta, const QRect &bounds)
{
    if (grip == Grip::Inside)
        return movedRect(rect, delta, bounds);
    // Only the edges the grip holds take the delta; rectBetween then puts crossed edges in order.
    // Dragging the left edge of 10..20 by 15 gives 25 and 20, which becomes 20..25.
    const QPoint topLeft(rect.left + (movesLeft(grip) ? delta.x() : 0),
                         rect.top + (movesTop(grip) ? delta.y() : 0));
    const QPoint bottomRight(rect.right + (movesRight(grip) ? delta.x() : 0),
                             rect.bottom + (movesBottom(grip) ? delta.y() : 0));
    return clampedRect(rectBetween(topLeft, bottomRight), bounds);
}

double zoomedIn(double zoom)
{
    // The first step clearly above the zoom: 0.4 goes to 1/2. Without the tolerance, a zoom a
    // rounding error below a step would go to that same step and seem not to move.
    const auto next = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                   [zoom](double step) { return step > zoom + kSameZoom; });
    return next == kZoomSteps.end() ? kMaxZoom : *next;
}

double zoomedOut(double zoom)
{
    const auto next = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                   [zoom](double step) { return step < zoom - kSameZoom; });
    return next == kZoomSteps.rend() ? kMinZoom : *next;
}

double clampedZoom(double zoom)
{
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

double fitZoom(const QSize &picture, const QSize &viewport)
{
    if (picture.isEmpty() || viewport.isEmpty())
        return 1.0;
    // The tighter side decides: 800 x 600 in a 400 x 400 view gives 0.5. At the lower limit a very
    // large picture still does not fit whole.
    return clampedZoom(std::min(double(viewport.width()) / picture.width(),
                                double(viewport.height()) / picture.height()));
}

QPointF pictureAt(const QPointF &viewPoint, double zoom, const QPointF &origin)
{
    return origin + viewPoint / zoom;
}

QPointF viewAt(const QPointF &picturePoint, double zoom, const QPointF &origin)
{
    return (picturePoint - origin) * zoom;
}

QPoint pixelAt(const QPointF &picturePoint)
{
    // Floor, not truncation: -0.5 belongs to pixel -1, while truncating would count a point just
    // outside the picture as pixel 0.
    return {qFloor(picturePoint.x()), qFloor(picturePoint.y())};
}

QRect besideFrame(const QRect &mainFrame, const QSize &wanted, const QSize &least,
                  const QRect &screen)
{
    const int roomRight = screen.right() - mainFrame.right();
    if (roomRight >= least.width()) {
        const QSize size(std::min(wanted.width(), roomRight),
                         std::min(wanted.height(), screen.height()));
        return {QPoint(mainFrame.right() + 1,
                       within(screen.top(), mainFrame.top(), screen.bottom() + 1 - size.height())),
                size};
    }
    const int roomBelow = screen.bottom() - mainFrame.bottom();
    // With 100 pixels of room below, 300 wanted and 200 at least, the height is 200; on a screen
    // ending at 1079 the top then moves up from 980 to 880.
    const QSize size(std::min(wanted.width(), screen.width()),
                     std::min(std::max(std::min(wanted.height(), roomBelow), least.height()),
                              screen.height()));
    // Without room below either, it is raised over the main window rather than leave the
    // screen.
    return {QPoint(within(screen.left(), mainFrame.left(), screen.right() + 1 - size.width()),
                   within(screen.top(), mainFrame.bottom() + 1,
                          screen.bottom() + 1 - size.height())),
            size};
}

QSize decodeSize(const QSize &natural, qint64 budget, bool canScale)
{
    // Counted in 64 bits, as 30000 x 30000 pixels at four bytes already overflow an int.
    const auto bytes = [](const QSize &size) { return qint64(size.width()) * size.height() * 4; };
    if (bytes(natural) <= budget)
        return natural;
    if (!canScale)
        return {};
    // Whole halvings: a JPEG decodes them directly, without a full-size image in between.
    QSize decoded = natural;
    // Each pass divides the natural size anew, so roundings do not add up. Rounding up keeps both
    // sides at one pixel or more, so the loop can only end for a budget of at least 4 bytes.
    for (int divisor = 2; bytes(decoded) > budget; divisor *= 2)
        decoded = QSize((natural.width() + divisor - 1) / divisor,
                        (natural.height() + divisor - 1) / divisor);
    return decoded;
}

} // namespace quillet

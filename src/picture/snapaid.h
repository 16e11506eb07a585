#pragma once

#include "map/snapping.h"

#include <QObject>

#include <optional>

class QAction;
class QGraphicsLineItem;
class QGraphicsScene;
class QWidget;

namespace quillet {

class GridItem;

// The grid and snapping of the canvas: the View menu's Grid, Snap and Grid spacing, kept in
// the settings, and during a drag the snapping of the points drawn, moved or resized, with
// a guide line along each line snapped to. Points snap to the grid only while it is shown;
// Alt held at any time of a drag turns snapping off for the rest of it.
class SnapAid : public QObject {
    Q_OBJECT
public:
    SnapAid(QGraphicsScene &scene, double gridLayer, double guideLayer, QWidget *parent);

    QAction *const grid;        // View > Grid
    QAction *const snap;        // View > Snap, S
    QAction *const gridSpacing; // View > Grid spacing...

    // The picture's rectangle, which the grid and the guides cover.
    void setBounds(const QRectF &bounds);
    // The grid's spacing in picture pixels.
    int spacing() const;
    void setSpacing(int spacing);
    // What an arrow key moves by: one grid step with the grid shown, else one pixel.
    int nudgeStep() const;

    // A drag begins among these shapes; the rows given move with it and are no targets.
    void begin(const QSize &picture, const QList<std::optional<AreaShape>> &shapes,
               const QList<int> &moving);
    // The pixel a dragged point lands on at this zoom, showing the guides; the pixel itself
    // when snapping is off or out of reach.
    QPoint snappedPixel(const QPoint &pixel, double zoom, Qt::KeyboardModifiers modifiers);
    // The shift to add to a move for the moved bounds to snap by an edge or its centre.
    QPoint snappedShift(const QRect &bounds, double zoom, Qt::KeyboardModifiers modifiers);
    // The drag is over: the guides go. What it snapped to is kept until the next begins.
    void end();

private:
    bool snapping(Qt::KeyboardModifiers modifiers);
    void showGuides(const Snap &snap);

    GridItem *m_grid;
    QGraphicsLineItem *m_guideX;
    QGraphicsLineItem *m_guideY;
    QWidget *m_parent;
    SnapTargets m_targets;
    bool m_altSeen = false;
    bool m_guiding = false; // between begin and end
};

} // namespace quillet

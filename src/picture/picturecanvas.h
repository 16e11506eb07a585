#pragma once

#include "areaindex.h"
#include "drawingtools.h"
#include "geometry.h"
#include "polygondraft.h"
#include "shapegeometry.h"

#include "map/mapdocument.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>

#include <optional>

class QAbstractItemModel;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QItemSelectionModel;

namespace quillet {

class AreaItem;
class MapLayer;
class SnapAid;

// The picture with the map drawn on it. On an empty place the current tool draws: a drag
// makes a rectangle or a circle, clicks put down a polygon's points; with Shift a drag of
// the rectangle or polygon tool selects the areas inside its band. A drag on a selected
// area moves the selected areas, one on a handle of the area selected alone edits it; arrow
// keys nudge the selection. Shift and Ctrl with a click add to the selection. Which areas are selected is
// the selection model's, shared with the entry list.
class PictureCanvas : public QGraphicsView {
    Q_OBJECT
public:
    PictureCanvas(MapDocument &document, const QAbstractItemModel &model,
                  QItemSelectionModel &selection, QWidget *parent = nullptr);
    ~PictureCanvas() override;

    // The picture and the size its pixels count in; a null image for none.
    void setPicture(QImage image, const QSize &size);
    // Another decode of the same picture in place of the one shown, the view kept.
    void replaceImage(QImage image);
    QSize pictureSize() const { return m_pictureSize; }

    // What the canvas shows and whose selection it shares.
    const MapDocument &document() const { return m_document; }
    const QAbstractItemModel &model() const { return m_model; }
    QItemSelectionModel &selection() const { return m_selection; }

    double zoom() const { return m_zoom; }
    // The zoom keeping the picture point under the view point where it is.
    void zoomAt(double zoom, const QPoint &viewPoint);
    // One step in or out, or the actual size, keeping the selected areas in view.
    void zoomIn();
    void zoomOut();
    void showActualSize();
    // The whole picture as large as the view allows, following the view's size until it is
    // zoomed otherwise.
    void fitToWindow();

    void setTool(DrawingTool tool);
    // The grid and snapping, with their View menu items.
    SnapAid &snapAid() const { return *m_snap; }

    // Takes out the selected areas, or only the chosen point of a polygon selected alone.
    // Outlines an area drawn but not yet in the map, as while it is being drawn, or no
    // longer (none).
    void showDrawn(const std::optional<AreaShape> &shape);

    void deleteSelected();
    // Selects the entry alone and scrolls its area, when it is drawn, into view.
    void showEntry(int index);
    // The entry selected alone, when it is drawn on the picture.
    std::optional<int> selectedEntry() const;
    // The selected entries drawn on the picture, in list order.
    QList<int> selectedEntries() const;

signals:
    void areaDrawn(const AreaShape &shape);
    // A double-click on an area, which the first click has selected alone.
    void areaDoubleClicked(int index);
    void pointerMoved(const QPoint &pixel);
    void pointerLeft();
    void selectedAreaChanged(const QString &label);
    void zoomChanged(double zoom);
    // What lies over the area selected alone: "Area 3 lies partly under area 1", or nothing.
    void overlapChanged(const QString &text);
    // How many areas reach past the picture's edges, when the picture or the map changes.
    void areasOutsideChanged(int count);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // A press of the left button, until its release or Escape: it draws an area, selects
    // by a band, resizes the area selected alone by a handle, or moves the selected areas.
    struct Press {
        enum class Kind { Draw, Band, Resize, Move };
        Kind kind = Kind::Draw;
        QPoint view;
        QPoint pixel;
        Qt::KeyboardModifiers modifiers;
        std::optional<int> entry; // the area resized, or the one clicked to move
        ShapeGrip grip;
        QList<AreaItem *> items;  // the items that follow the drag
        bool dragging = false;
    };

    // A polygon's point chosen by a press on its handle.
    struct ChosenPoint {
        int entry;
        int point;
    };

    void rebuildItems();
    void insertItems(int first, int count);
    void removeItems(int first, int count);
    void renumberFrom(int index);
    void keepChosenPointOf(int index);
    AreaItem *makeItem(int index);
    void reshape(AreaItem *item, const AreaShape &shape);
    void highlight(AreaItem *item, bool highlighted, bool handles);
    void showSelection();
    void showMapChange();
    void countAreasOutside();
    void select(int index);
    void selectRows(const QList<int> &rows, int current);
    void moveEntries(const QList<int> &rows, const QPoint &delta, MapDocument::Gesture gesture);
    QList<int> rowsOf(const QList<AreaItem *> &items) const;
    std::optional<int> entryAt(const QPointF &point) const;
    void polygonClick(const QPointF &point, Qt::KeyboardModifiers modifiers);
    void finishPolygon();
    bool insertPointAt(const QPointF &point);
    QPoint pixelOf(const QPoint &viewPoint) const;
    const std::optional<AreaShape> &shapeOfEntry(int index) const;
    // The shapes of the entries from the first to last, none for an entry without one.
    QList<std::optional<AreaShape>> shapesUpTo(int last) const;
    QList<std::optional<AreaShape>> shapesNear(int row) const;
    void changeShape(int index, const AreaShape &shape, MapDocument::Gesture gesture);
    AreaRect pressRect(const Press &press, const QPoint &pixel) const;
    AreaShape pressShape(const Press &press, const QPoint &pixel,
                         Qt::KeyboardModifiers modifiers) const;
    QPoint moveDelta(const QList<int> &rows, const QPoint &wanted) const;
    void startDrag(Qt::KeyboardModifiers modifiers);
    QPoint dragPixel(const Press &press, const QPoint &view, Qt::KeyboardModifiers modifiers);
    QPoint snappedMoveDelta(const QList<int> &rows, const QPoint &wanted,
                            Qt::KeyboardModifiers modifiers);
    void cancelPress();
    void showWholeOrActualSize();
    void showFit();
    void applyZoom(double zoom, const QPoint &viewPoint);
    void zoomKeepingTheSelection(double zoom);

    MapDocument &m_document;
    QItemSelectionModel &m_selection;
    const QAbstractItemModel &m_model;
    QGraphicsScene m_scene;
    QGraphicsPixmapItem *m_picture;
    QGraphicsPathItem *m_sketch;
    PolygonDraft m_draft;
    MapLayer *m_layer;
    SnapAid *m_snap;
    QList<AreaItem *> m_items; // one per entry, null for an entry not drawn on the picture
    // Where the items lie. Only the selected ones are in the scene, which paints them over
    // the layer: a scene's look-ups and paints grow with its items.
    AreaIndex<AreaItem *> m_index;
    QList<AreaItem *> m_highlighted;
    QSize m_pictureSize;
    double m_zoom = 1.0;
    std::optional<double> m_fitLimit; // while the view fits the picture, the most it magnifies
    bool m_placed = false; // whether the picture has had its first zoom on screen
    std::optional<Press> m_press;
    std::optional<ChosenPoint> m_chosen;
    DrawingTool m_tool = DrawingTool::Rectangle;
};

} // namespace quillet

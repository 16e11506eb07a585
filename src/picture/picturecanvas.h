#pragma once

#include "geometry.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>

#include <optional>

class QAbstractItemModel;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QItemSelectionModel;

namespace quillet {

class AreaItem;
class MapLayer;
class MapDocument;

// The picture with the map drawn on it. A drag on an empty place draws a rectangle, with
// Shift it selects the areas inside its band; a drag on a selected area moves the selected
// areas, one on a handle of the area selected alone resizes it; arrow keys nudge the
// selection. Shift and Ctrl with a click add to the selection. Which areas are selected is
// the selection model's, shared with the entry list.
class PictureCanvas : public QGraphicsView {
    Q_OBJECT
public:
    PictureCanvas(MapDocument &document, const QAbstractItemModel &model,
                  QItemSelectionModel &selection, QWidget *parent = nullptr);

    // The picture and the size its pixels count in; a null image for none.
    void setPicture(QImage image, const QSize &size);
    // Another decode of the same picture in place of the one shown, the view kept.
    void replaceImage(QImage image);
    QSize pictureSize() const { return m_pictureSize; }

    double zoom() const { return m_zoom; }
    // The zoom keeping the picture point under the view point where it is.
    void zoomAt(double zoom, const QPoint &viewPoint);
    void zoomIn();
    void zoomOut();
    void showActualSize();
    void fitToWindow();

    void deleteSelected();
    // The entry selected alone, when it has a rectangle.
    std::optional<int> selectedEntry() const;
    // The selected entries that have a rectangle, in list order.
    QList<int> selectedEntries() const;

signals:
    void rectangleDrawn(const AreaRect &rect);
    void pointerMoved(const QPoint &pixel);
    void pointerLeft();
    void selectedAreaChanged(const QString &label);
    // What lies over the area selected alone: "Area 3 lies partly under area 1", or nothing.
    void overlapChanged(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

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
        Grip grip = Grip::Outside;
        QList<AreaItem *> items;  // the items that follow the drag
        bool dragging = false;
    };

    void rebuildItems();
    void insertItem(int index);
    void removeItem(int index);
    void renumberFrom(int index);
    AreaItem *makeItem(int index);
    void showSelection();
    void showMapChange();
    void select(int index);
    void selectRows(const QList<int> &rows, int current);
    void moveEntries(const QList<int> &rows, const QPoint &delta);
    QList<int> rowsOf(const QList<AreaItem *> &items) const;
    std::optional<int> entryAt(const QPointF &point) const;
    QPoint pixelOf(const QPoint &viewPoint) const;
    AreaRect pressRect(const Press &press, const QPoint &pixel) const;
    QPoint moveDelta(const QList<int> &rows, const QPoint &wanted) const;
    void cancelPress();
    void showWholeOrActualSize();

    MapDocument &m_document;
    QItemSelectionModel &m_selection;
    const QAbstractItemModel &m_model;
    QGraphicsScene m_scene;
    QGraphicsPixmapItem *m_picture;
    QGraphicsRectItem *m_shadeRight;
    QGraphicsRectItem *m_shadeBelow;
    QGraphicsRectItem *m_sketch;
    MapLayer *m_layer;
    QList<AreaItem *> m_items; // one per entry, null for an entry without a rectangle
    QList<AreaItem *> m_highlighted;
    QSize m_pictureSize;
    double m_zoom = 1.0;
    bool m_placed = false; // whether the picture has had its first zoom on screen
    std::optional<Press> m_press;
};

} // namespace quillet

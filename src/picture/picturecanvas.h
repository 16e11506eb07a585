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

// The picture with the map drawn on it. A drag on an empty place draws a rectangle, a drag
// on the selected area moves or resizes it, arrow keys nudge it. Which area is selected is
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
    // The selected entry, when it has a rectangle.
    std::optional<int> selectedEntry() const;

signals:
    void rectangleDrawn(const AreaRect &rect);
    void pointerMoved(const QPoint &pixel);
    void pointerLeft();
    void selectedAreaChanged(const QString &label);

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
    // A press of the left button, until its release or Escape.
    struct Press {
        QPoint view;
        QPoint pixel;
        std::optional<int> entry; // the area adjusted; none when drawing
        AreaItem *item = nullptr;  // its item
        Grip grip = Grip::Outside;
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
    std::optional<int> entryAt(const QPointF &point) const;
    QPoint pixelOf(const QPoint &viewPoint) const;
    AreaRect pressRect(const Press &press, const QPoint &pixel) const;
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
    AreaItem *m_highlighted = nullptr;
    QSize m_pictureSize;
    double m_zoom = 1.0;
    bool m_placed = false; // whether the picture has had its first zoom on screen
    std::optional<Press> m_press;
};

} // namespace quillet

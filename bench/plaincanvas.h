#pragma once

// The floor of the picture window's benchmarks: a plain widget showing the same picture
// with the same polygons outlined as the window outlines areas, doing no more than that
// needs. The picture is scaled once for the view; the outlines of the polygons not
// selected are kept in a pixmap of the view, drawn once and mended only where a click
// changes the selection; a click looks for its polygon among the bounds of all; a drag
// moves the polygon selected alone and draws it, with its handles, over the two pixmaps.

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPolygon>
#include <QStaticText>
#include <QWidget>

class PlainCanvas : public QWidget {
public:
    // The picture shown at zoom with the picture point topLeft at the view's top left.
    PlainCanvas(const QImage &picture, const QSize &viewSize, double zoom, const QPointF &topLeft);

    // The polygons, in picture pixels, drawn once in place of those before.
    void setPolygons(const QList<QPolygon> &polygons);
    // How many polygons the last drawing of the layer outlined.
    int outlined() const { return m_outlined; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Polygon {
        QPolygon pixels;
        QRect bounds;     // of its pixels
        QPolygonF onView; // through the middles of its points
        QRect painted;    // what its outline, fill and number cover in the view
        QStaticText number;
    };

    QPolygonF toView(const QPolygon &pixels, const QPoint &shift) const;
    QRect paintedRect(const Polygon &polygon) const;
    void drawLayer(const QRect &rect);
    void select(int index);
    int polygonAt(const QPoint &pixel) const;

    QPixmap m_picture;
    QPixmap m_layer;
    double m_zoom;
    QPointF m_topLeft;
    QList<Polygon> m_polygons;
    int m_selected = -1;
    std::optional<QPoint> m_press; // in picture pixels
    QPoint m_shift;                // of the polygon dragged
    int m_outlined = 0;
};

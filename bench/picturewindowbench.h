#pragma once

// The picture window over a map, as the main window holds them, and the drag both picture
// benchmarks time on it.

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "timing.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

struct PictureWindowBench {
    quillet::MapDocument document;
    quillet::AreaListModel model{document};
    QItemSelectionModel selection{&model};
    quillet::PictureWindow window{document, model, selection};

    quillet::PictureCanvas &canvas() { return window.canvas(); }
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        QWidget *viewport = canvas().viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
};

// frames frames of a drag from the picture point: a press there, then moves to and fro,
// each followed by a paint of the view.
inline qint64 timeDragFrames(PictureWindowBench &w, const QPointF &from, int frames)
{
    const QPoint start = w.canvas().mapFromScene(from);
    w.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const qint64 ns = timeNs([&] {
        for (int frame = 0; frame < frames; ++frame) {
            const QPoint at = start + QPoint(20 + frame % 5 * 4, 20 + frame % 3 * 4);
            w.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            w.canvas().viewport()->repaint();
        }
    });
    // Escape ends the drag without a step, so every round starts from the same map.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w.canvas(), &escape);
    w.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, {});
    return ns;
}

#pragma once

// The picture window over a map, as the main window holds them, the picture it shows, and
// the drag and the clicks the picture benchmarks time on it or on their floor.

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/pictureloader.h"
#include "picture/picturewindow.h"
#include "timing.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

// A photograph-like JPEG of that size in the folder: a gradient with detail, so that the
// file decodes like a photograph rather than a flat colour.
inline QString writePhoto(const QString &dir, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * y) % 251);
    }
    const QString path = dir + QStringLiteral("/picture.jpg");
    image.save(path, "JPEG", 85);
    return path;
}

inline void sendMouse(QWidget *target, QEvent::Type type, const QPoint &at,
                      Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct PictureWindowBench {
    quillet::MapDocument document;
    quillet::AreaListModel model{document};
    QItemSelectionModel selection{&model};
    quillet::PictureWindow window{document, model, selection};

    quillet::PictureCanvas &canvas() { return window.canvas(); }
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        sendMouse(canvas().viewport(), type, at, button, buttons);
    }

    // Shows the picture of that file, once it is read whole, in the window on screen.
    void open(const QString &path)
    {
        bool whole = false;
        const auto connection = QObject::connect(
            window.findChild<quillet::PictureLoader *>(), &quillet::PictureLoader::loaded,
            &window, [&whole](const quillet::PictureFile &, bool done) { whole = done; });
        window.showPicture(path);
        while (!whole)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
        window.show();
        QApplication::processEvents();
    }
};

// Runs work and then the event loop until the widget has painted.
inline void untilPainted(QWidget &widget, const auto &work)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget.installEventFilter(&watch);
    work();
    while (!watch.painted)
        QApplication::processEvents();
    widget.removeEventFilter(&watch);
}

// How many pixels differ between two pictures of the same size.
inline qint64 changedPixels(const QImage &before, const QImage &after)
{
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return qint64(a.width()) * a.height();
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            changed += lineA[x] != lineB[x];
    }
    return changed;
}

// frames frames of a drag on the surface from the view point: a press there, then moves to
// and fro, each followed by a paint.
inline qint64 timeDragFrames(QWidget *surface, const QPoint &start, int frames)
{
    sendMouse(surface, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    return timeNs([&] {
        for (int frame = 0; frame < frames; ++frame) {
            const QPoint at = start + QPoint(20 + frame % 5 * 4, 20 + frame % 3 * 4);
            sendMouse(surface, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            surface->repaint();
        }
    });
}

// The same drag from the picture point on the window's canvas. Escape ends it without a
// step, so every round starts from the same map.
inline qint64 timeDragFrames(PictureWindowBench &w, const QPointF &from, int frames)
{
    const QPoint start = w.canvas().mapFromScene(from);
    const qint64 ns = timeDragFrames(w.canvas().viewport(), start, frames);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w.canvas(), &escape);
    w.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, {});
    return ns;
}

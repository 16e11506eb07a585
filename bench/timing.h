#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

// Nanoseconds that one run of work takes.
inline qint64 timeNs(const auto &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// Nanoseconds for count renders of the widget into one image.
inline qint64 timeRenders(QWidget &widget, QImage &image, int count)
{
    return timeNs([&] {
        for (int i = 0; i < count; ++i)
            widget.render(&image);
    });
}

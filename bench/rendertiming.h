#pragma once

#include "timing.h"

#include <QImage>
#include <QWidget>

// Nanoseconds for count renders of the widget into one image.
inline qint64 timeRenders(QWidget &widget, QImage &image, int count)
{
    return timeNs([&] {
        for (int i = 0; i < count; ++i)
            widget.render(&image);
    });
}

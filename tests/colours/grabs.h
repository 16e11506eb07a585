#pragma once

#include <QImage>
#include <QScreen>
#include <QWidget>

namespace quillet::test {

// What a shown window's backing store holds: the pixels painted so far, which a change
// that asks for no paint leaves as they were.
inline QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace quillet::test

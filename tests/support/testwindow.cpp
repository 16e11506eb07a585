/*
 * Shows the window under test and grabs its pixels in one fixed format.
 */
#include "testwindow.h"

#include <QScreen>
#include <QTest>

namespace quillet::test {

bool TestWindow::showExposed()
{
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

QWindow *TestWindow::handle() const
{
    // Null until the widget has a native window, as after showing.
    return window->windowHandle();
}

QImage TestWindow::onScreen() const
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace quillet::test

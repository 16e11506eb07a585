#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QWindow;

namespace quillet::test {

// A top-level window that holds the widgets under test. A fixture derives from it and
// makes its widgets children of window, which exists before any member of the fixture.
// Presses and moves go to handle(), so they reach the widget under the point as a user's do.
struct TestWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // Shows the window; true once the system has exposed it.
    bool showExposed();
    QWindow *handle() const;
    // What the shown window's backing store holds: the pixels painted so far, which a
    // change that asks for no paint leaves as they were.
    QImage onScreen() const;
};

} // namespace quillet::test

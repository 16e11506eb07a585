#pragma once

#include "map/pagecolors.h"

#include <QString>

#include <functional>

class QWidget;

namespace quillet {

class PageLoad;

// Waits for the load, a reading off the window's thread (see PageLoad), which it takes
// over. When the reading takes more than a moment, a progress box over the window says what
// ("Reading page.html…") and offers Cancel, which stops it; the window goes on answering
// meanwhile. done is called with the finished load, and never when the user cancels or the
// window goes first.
void waitWithProgress(QWidget &window, PageLoad *load, const QString &what,
                      const std::function<void(const PageLoad &)> &done);

// Reads the page at path so, its name in the progress box.
void loadWithProgress(QWidget &window, const QString &path, const PageColors &colors,
                      const std::function<void(const PageLoad &)> &done);

} // namespace quillet

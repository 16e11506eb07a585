#pragma once

#include "map/pagecolors.h"

#include <QString>

#include <functional>

class QWidget;

namespace quillet {

class PageLoad;

// Reads the page at path off the window's thread (see PageLoad). When the reading takes
// more than a moment, a progress box over the window says so and offers Cancel; the
// window goes on answering meanwhile. done is called with the finished load, and never
// when the user cancels or the window goes first.
void loadWithProgress(QWidget &window, const QString &path, const PageColors &colors,
                      const std::function<void(const PageLoad &)> &done);

} // namespace quillet

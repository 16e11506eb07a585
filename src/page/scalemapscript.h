#pragma once

#include <QStringList>

namespace quillet {

// The lines of the script that keeps the map on the picture while the picture is shown
// at another width than its natural one: it reads each area's coordinates once, and scales
// them by the shown width over the natural width on load and whenever the shown size
// changes, for whatever reason, where the browser can watch it (ResizeObserver); where it
// cannot, on every resize of the window. Without it the map still works at the natural size.
const QStringList &scaleMapScript();

} // namespace quillet

#pragma once

#include <QStringList>

namespace quillet {

// The lines of the script that keeps the map on the picture while the picture is shown
// narrower than its natural width: it reads each area's coordinates once, and on load and
// on every resize scales them by the shown width over the natural width. Without it the
// map still works at the natural size.
const QStringList &scaleMapScript();

} // namespace quillet

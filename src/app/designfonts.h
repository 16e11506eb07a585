#pragma once

#include <QFont>

namespace quillet {

// The window's fonts. The design's faces are not found on today's systems; these
// metric-compatible faces at the same pixel heights keep every caption inside its control.
QFont windowFont();  // every control unless said otherwise
QFont browseFont();  // the caption "..." of the Browse button

} // namespace quillet

#pragma once

#include <QStringList>

namespace quillet {

// The fixed script block every page carries: writeit() shows a text in the browser's
// status bar, Clear() empties it half a second later. The AREA lines call both.
QStringList statusBarScript();

} // namespace quillet

#pragma once

#include <QLatin1StringView>
#include <QStringList>

namespace quillet {

// The script's two functions that the AREA lines call: one shows a text in the browser's
// status bar, the other empties it half a second later.
inline constexpr QLatin1StringView kShowStatusFunction("writeit");
inline constexpr QLatin1StringView kClearStatusFunction("Clear");

// The fixed script block every page carries, which defines both.
QStringList statusBarScript();

} // namespace quillet

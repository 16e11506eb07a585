#pragma once

#include <QString>

#include <optional>

namespace quillet {

// The status-bar text an onMouseOver script sets: the string of the program's own
// writeit('...') or of an assignment window.status='...' (or self.status, top.status,
// parent.status or status alone), as other editors write it, with
// blanks anywhere between the parts, names in any case and either quote; the string's
// escapes undone as JavaScript reads them. What follows the string is not looked at.
// Nothing when the script begins otherwise or its string does not end. The attribute's
// own entities are already decoded.
std::optional<QString> statusTextOfMouseOver(const QString &script);

} // namespace quillet

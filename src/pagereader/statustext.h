#pragma once

#include <QString>

#include <optional>

namespace quillet {

// The status-bar text of an onMouseOver that the program wrote, writeit('...');return true,
// its script escapes undone; nothing when the script has any other form. The attribute's
// own entities are already decoded.
std::optional<QString> statusTextOfMouseOver(const QString &script);

} // namespace quillet

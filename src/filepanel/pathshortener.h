#pragma once

#include <QString>

#include <functional>

namespace quillet {

// The directory as the label under the panel shows it, in native separators: whole when
// textWidth says it fits in maxWidth, otherwise with its leading directory names after the
// root replaced by "..." one at a time until it fits. The root and the last name always
// stay, so a text that does not fit even then is as short as it gets.
QString shortenPath(const QString &directory, int maxWidth,
                    const std::function<int(const QString &)> &textWidth);

} // namespace quillet

#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace quillet {

// The natural size of the picture in the file at path, read from its header; none when it
// is not a regular file or not a picture.
std::optional<QSize> pictureSizeOf(const QString &path);

} // namespace quillet

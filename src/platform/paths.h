#pragma once

#include <QString>

namespace quillet {

// The part of a path after its last separator: the native one, and on Windows also "/"
// and the colon of a drive.
QString fileNameOfPath(const QString &path);

// Lower-cases the letters A to Z only; every other character stays as it is.
QString asciiLower(const QString &text);

} // namespace quillet

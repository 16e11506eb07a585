#pragma once

#include <QString>

namespace quillet {

// The part of a path after its last separator: the native one, and on Windows also "/"
// and the colon of a drive.
QString fileNameOfPath(const QString &path);

// Lower-cases the letters A to Z only; every other character stays as it is.
QString asciiLower(const QString &text);

// The link from a page in that folder to the file: a relative path with the separators of
// a URL, or the file's whole path where none leads there (another drive).
QString linkFrom(const QString &folder, const QString &file);

} // namespace quillet

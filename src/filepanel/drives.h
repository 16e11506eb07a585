#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

// The roots the drive box offers, sorted: the drive letters on Windows ("C:/"), elsewhere
// the mounted volumes that are ready and have a size, by their root directory.
QStringList availableDrives();

// The root among roots that holds the directory: the longest one it lies under, compared
// name by name. Empty when none does.
QString driveOf(const QString &directory, const QStringList &roots);

// How the drive box names a root: "C:" on Windows, the root directory elsewhere.
QString driveLabel(const QString &root);

} // namespace quillet

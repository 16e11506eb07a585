#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

// The panel keeps directories absolute and clean, with "/" separators, and turns them
// into native ones only to show or hand them on.

// A directory split into its root ("/", or "C:/" and "//server/share" on Windows) and the
// names of the directories below the root, outermost first.
struct DirectoryParts {
    QString root;
    QStringList names;
};

DirectoryParts splitDirectory(const QString &directory);

// directory and name joined by one "/".
QString joinPath(const QString &directory, const QString &name);

// path made absolute against the current directory and cleaned.
QString absoluteDirectory(const QString &path);

// The full name of a file in native separators: the directory, a separator unless the
// directory already ends in one, and the name.
QString fullFileName(const QString &directory, const QString &fileName);

} // namespace quillet

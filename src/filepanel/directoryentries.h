#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillet {

// One line of the directory list in its classic form.
struct DirectoryEntry {
    QString path;  // the directory the line stands for
    QString label; // what the line shows
    int level;     // indentation steps
    bool open;     // an open folder: the root, a directory above the current one, or it

    bool operator==(const DirectoryEntry &) const = default;
};

// The lines for the current directory: the root, each directory down to the current one
// (open folders, one level deeper each), then its subdirectories in the order given
// (closed folders, one level below the current directory). The current directory's line
// is the last open one.
QList<DirectoryEntry> directoryEntries(const QString &directory,
                                       const QStringList &subdirectories);

} // namespace quillet

/*
 * Builds each path by extending the one before it, so every line carries a full path that can be
 * entered without its neighbours.
 */
#include "directoryentries.h"

#include "panelpaths.h"

#include <QDir>

namespace quillet {

QList<DirectoryEntry> directoryEntries(const QString &directory,
                                       const QStringList &subdirectories)
{
    const DirectoryParts parts = splitDirectory(directory);
    QList<DirectoryEntry> entries;
    entries.append({parts.root, QDir::toNativeSeparators(parts.root), 0, true});
    QString path = parts.root;
    for (const QString &name : parts.names) {
        path = joinPath(path, name);
        entries.append({path, name, int(entries.size()), true});
    }
    // Taken before the loop, as entries grows inside it: after two open lines, every subdirectory
    // gets level 2.
    const int level = int(entries.size());
    for (const QString &name : subdirectories)
        entries.append({joinPath(path, name), name, level, false});
    return entries;
}

} // namespace quillet

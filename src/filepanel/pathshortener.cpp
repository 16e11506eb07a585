/*
 * Shortens a path by trying ever shorter texts against the caller's own measure of width.
 */
#include "pathshortener.h"

#include "panelpaths.h"

#include <QDir>

namespace quillet {

QString shortenPath(const QString &directory, int maxWidth,
                    const std::function<int(const QString &)> &textWidth)
{
    const DirectoryParts parts = splitDirectory(directory);
    QString text = QDir::toNativeSeparators(directory);
    // "/a/b/c" is tried whole, then as "/.../b/c", then "/.../c"; cut stays below the number of
    // names, so the last one survives.
    for (qsizetype cut = 1; cut < parts.names.size() && textWidth(text) > maxWidth; ++cut) {
        const QString rest = parts.names.mid(cut).join(u'/');
        text = QDir::toNativeSeparators(joinPath(parts.root, QStringLiteral(".../") + rest));
    }
    return text;
}

} // namespace quillet

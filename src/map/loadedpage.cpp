/*
 * Reads a file's identity from its metadata; a folder counts as no file.
 */
#include "loadedpage.h"

#include <QFileInfo>

namespace quillet {

FileIdentity identityOf(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    return {file.size(), file.lastModified()};
}

} // namespace quillet

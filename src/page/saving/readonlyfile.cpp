/*
 * Judges a name by file type and permissions; a missing file or directory yields false.
 */
#include "readonlyfile.h"

#include <QFileInfo>

namespace quillet {

bool isReadOnlyFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isFile()
           && !(info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner));
}

} // namespace quillet

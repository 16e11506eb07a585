#include "savebytes.h"

#include <QFileInfo>
#include <QSaveFile>

namespace quillet {

namespace {

// A read-only file stands for one the user has protected, so it is refused even where the
// system would let this process replace it (as root, or through a writable directory,
// which is all a rename needs).
bool isProtectedFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isFile()
           && !(info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner));
}

} // namespace

// Where the careful Linux route is not built, QSaveFile's temporary file and rename keep
// the old file safe.
SaveResult saveBytes(const QByteArray &bytes, const QString &fileName)
{
    QSaveFile file(fileName);
    if (isProtectedFile(fileName) || !file.open(QIODevice::WriteOnly))
        return SaveResult::CannotCreate;

    // commit() alone can report success after a failed buffered write, so every step is
    // checked and a failure abandons the temporary file before commit() could rename it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return SaveResult::WriteFailed;
    }
    if (!file.commit())
        return file.error() == QFileDevice::RenameError ? SaveResult::CannotCreate
                                                        : SaveResult::WriteFailed;
    return SaveResult::Saved;
}

} // namespace quillet

#include "pagecopy.h"
#include "savebytes.h"

#include "readonlyfile.h"

#include <QSaveFile>

namespace quillet {

// Where the careful Linux route is not built, QSaveFile's temporary file and rename keep
// the old file safe.
SaveResult saveBytes(const QByteArray &bytes, const QString &fileName, SafetyCopy)
{
    QSaveFile file(fileName);
    if (isReadOnlyFile(fileName) || !file.open(QIODevice::WriteOnly))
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

// QSaveFile never writes in place, so no save here leaves a copy to restore.
std::optional<PageCopy> findPageCopy(const QString &)
{
    return std::nullopt;
}

QList<PageCopy> findPageCopies()
{
    return {};
}

SaveResult restorePageCopy(const PageCopy &)
{
    return SaveResult::CannotCreate;
}

void removePageCopy(const PageCopy &) {}

} // namespace quillet

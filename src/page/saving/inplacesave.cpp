#include "inplacesave.h"

#include "filehandle.h"
#include "pagecopy.h"

#include <fcntl.h>
#include <unistd.h>

namespace quillet {

namespace {

SaveResult createInPlace(const QByteArray &path, const QByteArray &bytes)
{
    const FileHandle file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.isOpen())
        return SaveResult::CannotCreate;
    if (file.writeAll(bytes) && file.sync())
        return SaveResult::Saved;
    ::unlink(path.constData());
    return SaveResult::WriteFailed;
}

bool isSameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SaveResult writeInPlace(const SaveTarget &target, const QByteArray &bytes, SafetyCopy safety)
{
    if (target.kind == SaveTarget::Kind::Missing)
        return createInPlace(target.path, bytes);

    // The file must still be the one inspected: a FIFO or device put in its place since
    // would otherwise be written to.
    const FileHandle file(::open(target.path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    QByteArray old;
    if (!file.isOpen() || ::fstat(file.fd(), &opened) != 0 || !isSameFile(opened, target.status)
        || !file.readAll(&old))
        return SaveResult::CannotCreate;

    // Until the new page is whole on the disk, the old one lives on in a copy that a crash
    // leaves behind; without a copy the page is not touched, unless the user says so.
    bool folderFull = false;
    const std::optional<KeptCopy> kept = keepPageCopy(target.path, old, &folderFull);
    if (!kept && safety == SafetyCopy::Required)
        return folderFull ? SaveResult::NoSafetyCopyFolderFull : SaveResult::NoSafetyCopy;
    if (file.replaceContent(bytes)) {
        if (kept)
            removePageCopy(kept->copy);
        return SaveResult::Saved;
    }
    // The step that failed may fail again, but the old page usually fits where it was;
    // where it does not, the copy stays to be offered back.
    if (file.replaceContent(old) && kept)
        removePageCopy(kept->copy);
    return SaveResult::WriteFailed;
}

} // namespace quillet

#include "inplacesave.h"

#include "filehandle.h"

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

SaveResult writeInPlace(const SaveTarget &target, const QByteArray &bytes)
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

    if (file.truncate(0) && file.writeAll(bytes) && file.sync())
        return SaveResult::Saved;
    // Best effort: the step that failed may fail again, but the old page usually fits
    // where it was.
    if (file.writeAll(old) && file.truncate(old.size()))
        file.sync();
    return SaveResult::WriteFailed;
}

} // namespace quillet

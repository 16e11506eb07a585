#include "fileattributes.h"

#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace quillet {

namespace {

bool copyExtendedAttributes(const QByteArray &fromPath, int toFd)
{
    const char *path = fromPath.constData();
    ssize_t size = ::llistxattr(path, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP; // a filesystem without them has none to copy
    QByteArray names(size, Qt::Uninitialized);
    size = ::llistxattr(path, names.data(), names.size());
    if (size < 0)
        return false;
    names.truncate(size);

    // The names follow each other, each ended by a NUL.
    for (const char *name = names.constData(); name < names.constEnd();
         name += qstrlen(name) + 1) {
        const ssize_t length = ::lgetxattr(path, name, nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, Qt::Uninitialized);
        const ssize_t got = ::lgetxattr(path, name, value.data(), value.size());
        if (got < 0 || ::fsetxattr(toFd, name, value.constData(), got, 0) != 0)
            return false;
    }
    return true;
}

} // namespace

bool copyFileAttributes(const QByteArray &fromPath, const struct stat &from, int toFd)
{
    // A change of owner clears the set-user-ID and set-group-ID bits, so the mode comes after.
    return ::fchown(toFd, from.st_uid, from.st_gid) == 0
           && ::fchmod(toFd, from.st_mode & 07777) == 0
           && copyExtendedAttributes(fromPath, toFd);
}

} // namespace quillet

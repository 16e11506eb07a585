#include "savetarget.h"

#include "readonlyfile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace quillet {

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinks = 40;

// Where a relative link's target is read from: the directory that holds the link. Joined
// as text, the system resolves ".." in the target just as it does for the link itself.
QByteArray linkedPath(const QByteArray &linkPath, const QByteArray &linkText)
{
    if (linkText.startsWith('/'))
        return linkText;
    const qsizetype slash = linkPath.lastIndexOf('/');
    return slash < 0 ? linkText : linkPath.left(slash + 1) + linkText;
}

bool readLink(const QByteArray &path, QByteArray *text)
{
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(path.constData(), buffer.data(), buffer.size());
    if (length < 0 || length == buffer.size())
        return false;
    *text = buffer.left(length);
    return true;
}

} // namespace

SaveTarget inspectSaveTarget(const QString &fileName)
{
    SaveTarget target;
    target.path = QFile::encodeName(fileName);
    // The system would take a name with a NUL for its part before the NUL: another file.
    if (target.path.isEmpty() || target.path.contains('\0'))
        return target;

    for (int links = 0;; ++links) {
        if (::lstat(target.path.constData(), &target.status) != 0) {
            if (errno == ENOENT)
                target.kind = SaveTarget::Kind::Missing;
            return target;
        }
        if (!S_ISLNK(target.status.st_mode))
            break;
        QByteArray linkText;
        if (links == kMaxLinks || !readLink(target.path, &linkText))
            return target;
        target.path = linkedPath(target.path, linkText);
    }

    if (S_ISREG(target.status.st_mode) && !isReadOnlyFile(fileName))
        target.kind = SaveTarget::Kind::RegularFile;
    return target;
}

} // namespace quillet

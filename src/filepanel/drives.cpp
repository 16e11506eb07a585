/*
 * Lists the roots that can be browsed and decides which of them holds a directory, purely by
 * comparing path text.
 */
#include "drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace quillet {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

bool liesUnder(const QString &directory, const QString &root)
{
    if (directory.compare(root, kPathCase) == 0)
        return true;
    // The closing slash makes whole names count: "/home" becomes "/home/", which "/home/ann"
    // starts with but "/homework" does not. The root "/" already has its slash.
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    return directory.startsWith(prefix, kPathCase);
}

} // namespace

QStringList availableDrives()
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives())
        roots.append(drive.absolutePath());
#else
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // A file mounted over another file has a root too, but nothing to browse.
        if (volume.isValid() && volume.isReady() && volume.bytesTotal() > 0
            && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
#endif
    roots.sort();
    // A directory that has been mounted over more than once can be reported repeatedly, but is
    // offered once.
    roots.removeDuplicates();
    return roots;
}

QString driveOf(const QString &directory, const QStringList &roots)
{
    QString best;
    for (const QString &root : roots) {
        // Roots can nest, so the longest wins: "/home/ann" lies under both "/" and "/home" and
        // belongs to "/home".
        if (root.size() > best.size() && liesUnder(directory, root))
            best = root;
    }
    return best;
}

QString driveLabel(const QString &root)
{
#ifdef Q_OS_WIN
    return root.left(2);
#else
    return QDir::toNativeSeparators(root);
#endif
}

} // namespace quillet

#include "directoryaccess.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

namespace quillet {

namespace {

enum class EntryKind { Directory, File, Other };

void add(DirectoryContents &contents, EntryKind kind, const QString &name, const FileMask &mask)
{
    if (kind == EntryKind::Directory)
        contents.subdirectories.append(name);
    else if (kind == EntryKind::File && mask.matches(name))
        contents.files.append(name);
}

#ifdef Q_OS_UNIX
// A plain readdir pass: QDirIterator builds a file info for each entry, which doubles the
// time for a directory of a hundred thousand files. Names starting with a dot are hidden;
// a link counts as what it points to, and links that point nowhere, devices, pipes and
// sockets as neither file nor directory.
EntryKind kindOf(int directoryFd, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return EntryKind::Directory;
    case DT_REG:
        return EntryKind::File;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat target {};
        if (::fstatat(directoryFd, entry.d_name, &target, 0) != 0)
            return EntryKind::Other;
        return S_ISDIR(target.st_mode) ? EntryKind::Directory
               : S_ISREG(target.st_mode) ? EntryKind::File
                                         : EntryKind::Other;
    }
    default:
        return EntryKind::Other;
    }
}

bool readEntries(const QString &directory, const FileMask &mask, DirectoryContents &contents)
{
    DIR *dir = ::opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return false;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            add(contents, kindOf(::dirfd(dir), *entry), QFile::decodeName(entry->d_name), mask);
    }
    ::closedir(dir);
    return true;
}
#else
bool readEntries(const QString &directory, const FileMask &mask, DirectoryContents &contents)
{
    QDirIterator it(directory, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        add(contents, it.fileInfo().isDir() ? EntryKind::Directory : EntryKind::File,
            it.fileName(), mask);
    }
    return true;
}
#endif

} // namespace

std::optional<DirectoryContents> readDirectory(const QString &directory, const FileMask &mask)
{
    const QFileInfo info(directory);
    DirectoryContents contents;
    if (!info.isDir() || !info.isReadable() || !readEntries(directory, mask, contents))
        return std::nullopt;
    sortByName(contents.subdirectories);
    sortByName(contents.files);
    return contents;
}

bool enterDirectory(const QString &directory)
{
    return QDir::setCurrent(directory);
}

// Each name is folded once, not at every comparison: that halves the time for many names.
void sortByName(QStringList &names)
{
    std::vector<std::pair<QString, QString>> keyed; // folded, then as given
    keyed.reserve(names.size());
    for (QString &name : names) {
        QString folded = foldCase(name);
        keyed.emplace_back(std::move(folded), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[size_t(i)].second);
}

} // namespace quillet

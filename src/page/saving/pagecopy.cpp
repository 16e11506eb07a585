#include "pagecopy.h"

#include "filehandle.h"
#include "pagelock.h"
#include "savenames.h"
#include "savetarget.h"
#include "temporaryfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

constexpr char kCopyEnding[] = ".copy";

enum class Making { IfMissing, Never };

// The folder of the notes and of the copies that lie in the cache, private to the user
// when it is made; only a copy makes it. Empty when it is not there.
QByteArray cacheFolder(Making making)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QByteArray quillet = QFile::encodeName(cache) + "/quillet";
    const QByteArray folder = quillet + "/interrupted-saves";
    if (making == Making::IfMissing && QDir().mkpath(cache)) {
        ::mkdir(quillet.constData(), 0700);
        ::mkdir(folder.constData(), 0700);
    }
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return folder;
}

// The path with its folder's links and dots resolved, so that every way of naming a page
// finds the same note.
QByteArray absolutePath(const QByteArray &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(folderOf(path).constData(), resolved))
        return path;
    QByteArray absolute(resolved);
    if (!absolute.endsWith('/'))
        absolute += '/';
    return absolute + path.mid(path.lastIndexOf('/') + 1);
}

// Where the note of a page lies in the cache folder; its copy there adds kCopyEnding.
QByteArray notePathOf(const QByteArray &folder, const QByteArray &page)
{
    return folder + '/' + QCryptographicHash::hash(page, QCryptographicHash::Sha1).toHex();
}

bool syncFolderOf(const QByteArray &path)
{
    const FileHandle handle(::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.isOpen() && handle.sync();
}

bool isRegularFile(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool readFile(const QByteArray &path, QByteArray *bytes)
{
    const FileHandle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    return file.isOpen() && ::fstat(file.fd(), &status) == 0 && S_ISREG(status.st_mode)
           && file.readAll(bytes);
}

// The copy is written under the temporary name of the file it is named after and takes
// its own only when it is whole and on the disk, so a copy under its name is always
// complete. It comes back open and locked; on a failure, full says whether the disk had no
// room.
std::optional<FileHandle> writeCopy(const QByteArray &path, const QByteArray &namedAfter,
                                    const QByteArray &bytes, bool *full)
{
    removeStrayTemporaries(folderOf(path));
    TemporaryFile temporary(namedAfter, 0600);
    if (temporary.isOpen() && temporary.file().writeAll(bytes) && temporary.file().sync()
        && temporary.renameTo(path) && syncFolderOf(path))
        return temporary.takeFile();
    *full = errno == ENOSPC || errno == EDQUOT;
    return std::nullopt;
}

QByteArray readNote(const QByteArray &note)
{
    QByteArray page(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(note.constData(), page.data(), page.size());
    return length <= 0 || length == page.size() ? QByteArray() : page.left(length);
}

// The copy of the page at the absolute path page, tidying what is left of one that is no
// longer needed.
std::optional<PageCopy> locate(const QByteArray &page)
{
    const QByteArray folder = cacheFolder(Making::Never);
    PageCopy found{page, copyNameFor(page), {}};
    if (!folder.isEmpty()) {
        const QByteArray note = notePathOf(folder, page);
        if (readNote(note) == page)
            found.note = note;
        if (!isRegularFile(found.copy))
            found.copy = note + kCopyEnding;
    }
    // A save that runs keeps its copy, and its note, until it ends.
    if (isHeldBySave(found.copy))
        return std::nullopt;
    QByteArray copyBytes;
    if (!readFile(found.copy, &copyBytes)) {
        if (!found.note.isEmpty())
            ::unlink(found.note.constData());
        return std::nullopt;
    }
    QByteArray pageBytes;
    if (readFile(page, &pageBytes) && pageBytes == copyBytes) {
        removePageCopy(found);
        return std::nullopt;
    }
    return found;
}

} // namespace

std::optional<KeptCopy> keepPageCopy(const QByteArray &pagePath, const QByteArray &old,
                                     bool *folderFull)
{
    PageCopy kept{absolutePath(pagePath), {}, {}};
    const QByteArray folder = cacheFolder(Making::IfMissing);
    if (!folder.isEmpty()) {
        const QByteArray note = notePathOf(folder, kept.page);
        ::unlink(note.constData());
        if (::symlink(kept.page.constData(), note.constData()) == 0 && syncFolderOf(note))
            kept.note = note;
    }
    // Beside the page first: it is where the user looks, and on the page's own disk.
    if (std::optional<FileHandle> lock = writeCopy(copyNameFor(kept.page), kept.page, old,
                                                   folderFull)) {
        kept.copy = copyNameFor(kept.page);
        return KeptCopy{kept, std::move(*lock)};
    }
    const QByteArray cacheCopy = notePathOf(folder, kept.page) + kCopyEnding;
    bool cacheFull = false;
    if (std::optional<FileHandle> lock =
            folder.isEmpty() ? std::nullopt : writeCopy(cacheCopy, cacheCopy, old, &cacheFull)) {
        kept.copy = cacheCopy;
        return KeptCopy{kept, std::move(*lock)};
    }
    if (!kept.note.isEmpty())
        ::unlink(kept.note.constData());
    return std::nullopt;
}

void removePageCopy(const PageCopy &copy)
{
    ::unlink(copy.copy.constData());
    if (!copy.note.isEmpty())
        ::unlink(copy.note.constData());
}

std::optional<PageCopy> findPageCopy(const QString &fileName)
{
    const SaveTarget target = inspectSaveTarget(fileName);
    if (target.kind == SaveTarget::Kind::Refused)
        return std::nullopt;
    return locate(absolutePath(target.path));
}

QList<PageCopy> findPageCopies()
{
    const QByteArray folder = cacheFolder(Making::Never);
    DIR *notes = folder.isEmpty() ? nullptr : ::opendir(folder.constData());
    if (!notes)
        return {};
    QList<QByteArray> pages;
    while (const dirent *entry = ::readdir(notes)) {
        const QByteArray page = readNote(folder + '/' + entry->d_name);
        if (page.startsWith('/'))
            pages.append(page);
    }
    ::closedir(notes);
    removeStrayTemporaries(folder);

    std::sort(pages.begin(), pages.end());
    QList<PageCopy> copies;
    for (const QByteArray &page : pages) {
        if (std::optional<PageCopy> copy = locate(page))
            copies.append(*copy);
    }
    return copies;
}

SaveResult restorePageCopy(const PageCopy &copy)
{
    QByteArray bytes;
    if (!readFile(copy.copy, &bytes))
        return SaveResult::WriteFailed;
    const LockedTarget locked = lockSaveTarget(QFile::decodeName(copy.page));
    if (locked.busy)
        return SaveResult::Busy;
    const SaveTarget &target = locked.target;
    if (target.kind == SaveTarget::Kind::Refused)
        return SaveResult::CannotCreate;
    const int flags = target.kind == SaveTarget::Kind::Missing ? O_WRONLY | O_CREAT | O_EXCL
                                                                : O_RDWR | O_NOFOLLOW;
    const FileHandle page(::open(target.path.constData(), flags | O_CLOEXEC, 0666));
    struct stat status {};
    if (!page.isOpen() || ::fstat(page.fd(), &status) != 0 || !S_ISREG(status.st_mode))
        return SaveResult::CannotCreate;
    if (!page.replaceContent(bytes))
        return SaveResult::WriteFailed;
    removePageCopy(copy);
    return SaveResult::Saved;
}

} // namespace quillet

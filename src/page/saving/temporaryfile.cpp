#include "temporaryfile.h"

#include "savenames.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quillet {

namespace {

constexpr int kNameAttempts = 100;

void removeIfStray(int folder, const char *name)
{
    const FileHandle file(
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.isOpen() && ::fstat(file.fd(), &status) == 0 && S_ISREG(status.st_mode)
        && file.tryLock()) // a lock that is free belongs to no running save
        ::unlinkat(folder, name, 0);
}

} // namespace

TemporaryFile::TemporaryFile(const QByteArray &path, mode_t mode)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = temporaryNameFor(path);
        FileHandle file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!file.isOpen() && errno != EEXIST)
            return;
        // A sweep in another process may have found the new name before the lock was
        // taken: it then holds the lock or has already removed the file, and the file is
        // left to it.
        struct stat status {};
        if (file.isOpen() && file.tryLock() && ::fstat(file.fd(), &status) == 0
            && status.st_nlink > 0) {
            m_file = std::move(file);
            m_name = std::move(name);
            return;
        }
    }
}

TemporaryFile::~TemporaryFile()
{
    if (!m_name.isEmpty())
        ::unlink(m_name.constData());
}

bool TemporaryFile::renameTo(const QByteArray &path)
{
    if (std::rename(m_name.constData(), path.constData()) != 0)
        return false;
    m_name.clear();
    return true;
}

FileHandle TemporaryFile::takeFile()
{
    return std::move(m_file);
}

void removeStrayTemporaries(const QByteArray &folder)
{
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name))
            removeIfStray(::dirfd(entries), entry->d_name);
    }
    ::closedir(entries);
}

} // namespace quillet

#include "pagelock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

namespace quillet {

namespace {

// How long a save waits for another save of the same page to end: a save takes far less,
// so one held longer is stopped or stuck.
constexpr auto kWait = std::chrono::seconds(1);
constexpr auto kRetry = std::chrono::milliseconds(20);

// Any open takes the lock; a page that this user may only write is opened for writing.
FileHandle openForLock(const QByteArray &path)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileHandle file(::open(path.constData(), O_RDONLY | kFlags));
    if (!file.isOpen() && errno == EACCES)
        file = FileHandle(::open(path.constData(), O_WRONLY | kFlags));
    return file;
}

bool isSameFile(int fd, const struct stat &status)
{
    struct stat opened {};
    return ::fstat(fd, &opened) == 0 && opened.st_dev == status.st_dev
           && opened.st_ino == status.st_ino;
}

} // namespace

LockedTarget lockSaveTarget(const QString &fileName)
{
    const auto giveUp = std::chrono::steady_clock::now() + kWait;
    for (;;) {
        LockedTarget locked;
        locked.target = inspectSaveTarget(fileName);
        if (locked.target.kind != SaveTarget::Kind::RegularFile)
            return locked;
        FileHandle file = openForLock(locked.target.path);
        if (!file.isOpen())
            return locked; // the save itself says what stops it
        if (file.tryLock()) {
            // The save that held the lock may have renamed a new page over this one.
            locked.target = inspectSaveTarget(fileName);
            if (locked.target.kind != SaveTarget::Kind::RegularFile
                || isSameFile(file.fd(), locked.target.status)) {
                locked.lock = std::move(file);
                return locked;
            }
            continue; // lock the page that has the name now
        }
        if (errno != EWOULDBLOCK)
            return locked; // a file system without locks
        if (std::chrono::steady_clock::now() >= giveUp) {
            locked.busy = true;
            return locked;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

bool isHeldBySave(const QByteArray &path)
{
    const FileHandle file = openForLock(path);
    return file.isOpen() && !file.tryLock() && errno == EWOULDBLOCK;
}

} // namespace quillet

/*
 * Owns a descriptor and wraps the POSIX calls on it, repeating those a signal interrupts. Reads
 * and writes pass their own offsets, so they neither use nor move the descriptor's position, and a
 * file can be read and then rewritten without seeking.
 */
#include "filehandle.h"

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace quillet {

FileHandle::~FileHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileHandle::FileHandle(FileHandle &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileHandle &FileHandle::operator=(FileHandle &&other) noexcept
{
    // The descriptor held here until now passes to other, whose destructor closes it.
    std::swap(m_fd, other.m_fd);
    return *this;
}

bool FileHandle::readAll(QByteArray *bytes) const
{
    bytes->clear();
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::pread(m_fd, chunk, sizeof chunk, bytes->size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes->append(chunk, got);
    }
}

bool FileHandle::writeAll(const QByteArray &bytes) const
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(m_fd, bytes.constData() + done, bytes.size() - done, done);
        if (put < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure too, or the loop could go on for ever without
        // progress.
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

bool FileHandle::truncate(off_t size) const
{
    int result;
    do
        result = ::ftruncate(m_fd, size);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool FileHandle::replaceContent(const QByteArray &bytes) const
{
    // A shorter page leaves the old one's tail behind until truncate cuts it; sync comes last to
    // cover both steps.
    return writeAll(bytes) && truncate(bytes.size()) && sync();
}

bool FileHandle::sync() const
{
    int result;
    do
        result = ::fsync(m_fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool FileHandle::tryLock() const
{
    int result;
    do
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace quillet

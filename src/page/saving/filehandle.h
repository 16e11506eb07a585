#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace quillet {

// One open file descriptor, closed when the handle goes. Each operation retries after an
// interrupting signal and says only whether it worked: saving needs to know that a step
// failed, not why.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : m_fd(fd) {}
    ~FileHandle();
    FileHandle(FileHandle &&other) noexcept;
    FileHandle &operator=(FileHandle &&other) noexcept;
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // The file's whole content, read from its start.
    bool readAll(QByteArray *bytes) const;
    // Writes all of bytes from the start of the file; a short write is carried on, so
    // only a real failure (full disk, size limit, I/O error) returns false.
    bool writeAll(const QByteArray &bytes) const;
    bool truncate(off_t size) const;
    // The whole content replaced by bytes, written over the old and cut to their size,
    // then synced.
    bool replaceContent(const QByteArray &bytes) const;
    // Data and metadata on the disk, not only in the page cache.
    bool sync() const;
    // Takes the file's advisory lock without waiting, for as long as this handle is open;
    // false with errno EWOULDBLOCK while another open of the file holds it.
    bool tryLock() const;

private:
    int m_fd;
};

} // namespace quillet

#pragma once

#include "filehandle.h"

#include <QByteArray>

#include <sys/types.h>

namespace quillet {

// A file in the making under a name from temporaryNameFor, beside the file it is to
// become. It holds a lock for as long as it is open, so that a sweep of the folder leaves
// it alone, and it is removed on every way out but the rename that gives it its name.
class TemporaryFile {
public:
    // Creates a new file beside path with mode; not open when none can be had.
    TemporaryFile(const QByteArray &path, mode_t mode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    const FileHandle &file() const { return m_file; }

    // Gives the file the name path, replacing whatever had it; false when the system
    // refuses the name, and the file is then removed as on any other failure.
    bool renameTo(const QByteArray &path);

    // The file, still open and locked, once renameTo has given it its name.
    FileHandle takeFile();

private:
    FileHandle m_file;
    QByteArray m_name;
};

// Removes from folder the temporary files that saves ended by a crash left behind: every
// regular file with a name from temporaryNameFor that no running save holds. What cannot
// be opened or removed is left as it is.
void removeStrayTemporaries(const QByteArray &folder);

} // namespace quillet

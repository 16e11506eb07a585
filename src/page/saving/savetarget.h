#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace quillet {

// What an output name stands for once symbolic links are followed to their end. Saving
// writes to the end of the links, so a link stays a link and its target gets the page.
struct SaveTarget {
    enum class Kind {
        Missing,     // nothing there yet: the page makes a new file
        RegularFile, // a file the page may replace; status describes it
        Refused,     // no file can be had under this name (see inspectSaveTarget)
    };
    Kind kind = Kind::Refused;
    QByteArray path; // in the system's encoding, links followed
    struct stat status {};
};

// Looks at fileName without opening anything. Refused: an empty or invalid name, a name
// the system rejects (too long, a missing search permission), a loop of links, a
// directory, a FIFO, device or socket, and a read-only file (see isReadOnlyFile).
SaveTarget inspectSaveTarget(const QString &fileName);

} // namespace quillet

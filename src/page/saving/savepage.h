#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillet {

// The bytes of the page: each line followed by CR LF, as UTF-8 without a byte-order mark.
QByteArray pageBytes(const QStringList &lines);

// Writes the lines to fileName, each followed by CR LF, as UTF-8 without a byte-order
// mark. A name without a directory part is taken relative to the current directory; a
// symbolic link is followed and its target gets the page.
//
// The new page replaces an existing file through a temporary file and a rename, which
// keeps the file's mode, owner, group and extended attributes. A file that a rename would
// harm or that no rename can reach (more than one hard link, a directory that takes no
// new file, an owner this process cannot give a new file, a name too long for the
// temporary name) is written in place instead, with a complete copy of the old page kept
// until the new one is on the disk, and its old bytes are written back when the write
// fails. Either way a failed save leaves the old file as it was and no temporary file
// behind; a crash leaves the old page whole, or its copy to restore (see offerPageCopy).
//
// Throws Error("Cannot create file <fileName>") when no file can be had under the name,
// before anything is written: a missing directory, a directory, FIFO, device or socket
// of that name, a loop of symbolic links, a read-only file, no permission, or a name the
// system refuses. Throws Error("Stream write error") when writing fails part way (a full
// disk, the process's file-size limit). Another save of the same page that goes on past a
// moment's wait, or a page to be written in place that takes no safety copy anywhere,
// leaves the page alone with the message that says so (see checkSaved).
void savePage(const QStringList &lines, const QString &fileName);

} // namespace quillet

#pragma once

#include "filehandle.h"
#include "savebytes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quillet {

// The complete copy of a page that an in-place save keeps until the new page is on the
// disk. A crash in between leaves it behind, and it is offered back. It lies beside the
// page (".page.html.quillet-copy"), or in the user's cache folder where the page's folder
// takes no new file; a note in the cache folder names the page either way, so that the
// copies can be found at start.
struct PageCopy {
    QByteArray page; // the page's path, absolute, links followed
    QByteArray copy; // where the copy lies
    QByteArray note; // the note naming the page; empty where the cache folder took none
};

// A copy being kept for a save that runs: its lock, held until the save ends, tells every
// other program that the copy is not one a crash left.
struct KeptCopy {
    PageCopy copy;
    FileHandle lock;
};

// Makes the copy of the page at pagePath, whose bytes are old, synced to the disk and
// complete under its name. A copy the page already had is replaced. Nothing when no
// folder takes it; folderFull then says whether the page's own folder had no room.
std::optional<KeptCopy> keepPageCopy(const QByteArray &pagePath, const QByteArray &old,
                                     bool *folderFull);

// Removes the copy and its note.
void removePageCopy(const PageCopy &copy);

// The copy a crash left of the page saved under fileName (links followed), if any: not one
// that a running save holds. A copy that is the same as the page itself, or a note whose
// copy is gone, is removed instead.
std::optional<PageCopy> findPageCopy(const QString &fileName);

// Every copy whose note is in the cache folder, in the order of their pages' paths.
QList<PageCopy> findPageCopies();

// Writes the copy back into its page, in place so that every hard link gets it, and then
// removes the copy; a failure keeps the copy. The page is locked as a save locks it.
SaveResult restorePageCopy(const PageCopy &copy);

} // namespace quillet

#pragma once

#include "filehandle.h"
#include "savetarget.h"

#include <QString>

namespace quillet {

// A page looked at and locked for the whole of one save, so that two saves of the same page,
// in this program or in another one, never write into it at once.
struct LockedTarget {
    SaveTarget target; // as inspectSaveTarget gives it, looked at once the lock was held
    FileHandle lock;   // open on the page while the lock is held; not open for a page not
                       // there yet, or a file that takes no lock
    bool busy = false; // another save held the page for longer than the wait
};

// Inspects fileName and takes the advisory lock of the regular file it names, waiting a
// moment for another save of it to end. A page that a rename replaced meanwhile is looked
// at again, so that the lock is always on the file the name has when the save begins.
LockedTarget lockSaveTarget(const QString &fileName);

// Whether a running save holds the lock of the file at path: one that no running program
// holds is free to take.
bool isHeldBySave(const QByteArray &path);

} // namespace quillet

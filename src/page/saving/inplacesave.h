#pragma once

#include "savebytes.h"
#include "savetarget.h"

#include <QByteArray>

namespace quillet {

// Writes the page into the target file itself, for the files a rename would harm: one
// with more than one hard link, one in a directory that takes no new file, one whose
// owner or attributes a new file could not get, one whose name leaves no room for a
// temporary name. A complete copy of the old page is made first (see keepPageCopy); the
// file is then written over, cut to the new size and synced, and the copy removed. If a
// step fails the old bytes are written back; if no copy can be made, nothing is written
// unless the copy is waived. A new file made this way is removed again when writing it fails.
SaveResult writeInPlace(const SaveTarget &target, const QByteArray &bytes, SafetyCopy safety);

} // namespace quillet

#pragma once

#include <QString>

namespace quillet {

class Dialogs;

// Offers back the copy that a crash during an in-place save left of the page saved under
// fileName, if there is one: "A copy of <page> from an interrupted save was found.
// Restore it?" Yes writes the copy back into the page, No removes it; either way the copy
// is gone afterwards. Asked before a save replaces the page, so that the copy is not lost
// unasked. Throws Error as savePage does when the page cannot be written back (the copy is
// kept then).
void offerPageCopy(const QString &fileName, Dialogs &dialogs);

// The same question for every copy found in the user's cache folder, asked at start, each
// page named by its full path.
void offerPageCopies(Dialogs &dialogs);

} // namespace quillet

#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

enum class SaveResult {
    Saved,
    CannotCreate, // the name cannot be had as a regular file: nothing was written
    WriteFailed,  // writing failed part way: the old file, if any, is as it was
    Busy,         // another save of the page went on past the wait: nothing was written
    // The page is to be written in place, and no safety copy of it can be made, beside it
    // nor in the cache folder: nothing was written. The page's folder is full, or it takes
    // no new file for another reason.
    NoSafetyCopyFolderFull,
    NoSafetyCopy,
};

// Whether a page written in place must first have its safety copy (see keepPageCopy), or
// the user has said to write it without one.
enum class SafetyCopy { Required, Waived };

// Puts bytes into the file named fileName (as typed, relative to the current directory
// when it has no directory part) without ever leaving a half-written page behind, holding
// the page's lock against other saves of it throughout (see lockSaveTarget). Waived writes a
// page that takes no copy in place all the same, synced.
SaveResult saveBytes(const QByteArray &bytes, const QString &fileName,
                     SafetyCopy safety = SafetyCopy::Required);

// Whether result is one that the user may answer by writing the page without a safety copy.
bool lacksSafetyCopy(SaveResult result);

// Returns when result is Saved, else throws the Error that tells the user: "Cannot create
// file <fileName>", "Stream write error", "<fileName> is being saved by another program" or
// "Cannot make a safety copy of <fileName>: ..." with the reason.
void checkSaved(SaveResult result, const QString &fileName);

} // namespace quillet

#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

enum class SaveResult {
    Saved,
    CannotCreate, // the name cannot be had as a regular file: nothing was written
    WriteFailed,  // writing failed part way: the old file, if any, is as it was
};

// Puts bytes into the file named fileName (as typed, relative to the current directory
// when it has no directory part) without ever leaving a half-written page behind.
SaveResult saveBytes(const QByteArray &bytes, const QString &fileName);

// Returns when result is Saved, else throws the Error that tells the user: "Cannot create
// file <fileName>" or "Stream write error".
void checkSaved(SaveResult result, const QString &fileName);

} // namespace quillet

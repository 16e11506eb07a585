#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quillet {

// The names saving gives the files it makes beside a page, so that what a crash left
// behind can be told from the user's own files.

// A file in the making beside path: ".<name>.quillet-" and six letters or digits, drawn
// anew on each call. A save writes it, syncs it and renames it into place, so one found
// later was left by a crash (unless a running save holds it locked).
QByteArray temporaryNameFor(const QByteArray &path);

// Whether fileName, without a directory part, is one that temporaryNameFor gives.
bool isTemporaryName(QByteArrayView fileName);

// The folder that holds path: "." for a bare name, "/" for a name in the root.
QByteArray folderOf(const QByteArray &path);

// ".<name>.quillet-copy" beside path: where an in-place save keeps the old page.
QByteArray copyNameFor(const QByteArray &path);

} // namespace quillet

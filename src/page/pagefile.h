#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

// Writes the lines to fileName, each followed by CR LF, as UTF-8 without a byte-order
// mark. The new page replaces an existing file only once it is completely on disk: on any
// failure the old file stays as it was. A name without a directory part is taken relative
// to the current directory.
//
// Throws Error("Cannot create file <fileName>") when the file cannot be created (missing
// directory, a directory of that name, a read-only file, no permission) and
// Error("Stream write error") when writing fails part way.
void savePage(const QStringList &lines, const QString &fileName);

} // namespace quillet

#pragma once

#include "savebytes.h"
#include "savetarget.h"

#include <QByteArray>

#include <optional>

namespace quillet {

// Writes the page into a temporary file beside the target (".page.html.quillet-XXXXXX"),
// syncs it, gives it what the old file had (owner, group, mode, extended attributes) and
// renames it over the target: the old file stays whole until the new one is. No temporary
// file is left behind on any failure, and the ones a crash left in the folder are removed
// first.
//
// Empty when this way cannot keep the file as it is: the directory takes no new file, the
// temporary name is too long, or the old file's owner or attributes cannot be carried
// over. Nothing has changed then; the page is to be written in place.
std::optional<SaveResult> replaceThroughTemporary(const SaveTarget &target,
                                                  const QByteArray &bytes);

} // namespace quillet

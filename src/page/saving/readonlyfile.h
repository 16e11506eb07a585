#pragma once

#include <QString>

namespace quillet {

// Whether fileName, links followed, is a regular file that saving must refuse: its owner's
// write bit is cleared, or this process may not write it. Such a file stands for one the
// user has protected, so it is refused even where the system would let this process
// replace it (as root, or through a writable directory, which is all a rename needs).
bool isReadOnlyFile(const QString &fileName);

} // namespace quillet

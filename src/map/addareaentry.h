#pragma once

#include "areaentry.h"

namespace quillet {

class Dialogs;

// The Add command without its window. Asks, in order: the description (hint1 down,
// proposing the coordinates text), the reference, the frame name (Frames down) and the
// link text (ShowText down, proposing the description). A question not asked leaves the
// none marker; the link text, when not asked, is the description that its prompt would
// have proposed. Then composes the entry to append.
AreaLines addAreaEntry(const QString &coordinates, const AreaToggles &toggles,
                       Dialogs &dialogs);

} // namespace quillet

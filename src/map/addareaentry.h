#pragma once

#include "areaentry.h"

namespace quillet {

class Dialogs;

// The Add command without its window: asks the questions for the rectangle given by the
// coordinates text and composes the entry to append.
AreaLines addAreaEntry(const QString &coordinates, const AreaToggles &toggles,
                       Dialogs &dialogs);

} // namespace quillet

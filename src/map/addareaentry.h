#pragma once

#include "areaentry.h"

namespace quillet {

class Dialogs;

// The Add command without its window. Asks, in order: the description (hint1 down,
// proposing the coordinates text), the reference, the frame name (Frames down) and the
// link text (ShowText down, proposing the description, or the none marker when that was
// not asked). Gives the entry to append, typed or drawn alike.
AreaEntry addAreaEntry(const AreaGeometry &geometry, const AreaToggles &toggles,
                       Dialogs &dialogs);

// The entry Add makes when every prompt is accepted as it proposes: what the properties
// box offers for an area drawn on the picture.
AreaEntry proposedAreaEntry(const AreaGeometry &geometry, const AreaToggles &toggles);

} // namespace quillet

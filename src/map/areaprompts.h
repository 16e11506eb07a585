#pragma once

#include "areaentry.h"

namespace quillet {

class Dialogs;

// Asks the questions of one Add, in order: description (hint1 down, proposing the
// coordinates text), reference, frame name (Frames down), link text (ShowText down,
// proposing the description). A question not asked leaves the none marker; the link
// text, when not asked, is the description that its prompt would have proposed.
AreaAnswers askAreaAnswers(const QString &coordinates, const AreaToggles &toggles,
                           Dialogs &dialogs);

} // namespace quillet

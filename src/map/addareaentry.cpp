#include "addareaentry.h"

#include "areaprompts.h"

namespace quillet {

AreaLines addAreaEntry(const QString &coordinates, const AreaToggles &toggles,
                       Dialogs &dialogs)
{
    return composeAreaEntry(coordinates, askAreaAnswers(coordinates, toggles, dialogs),
                            toggles);
}

} // namespace quillet

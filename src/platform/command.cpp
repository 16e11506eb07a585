/*
 * Shows an escaping Error in a box; any other exception type reaches the caller.
 */
#include "command.h"

#include "dialogs.h"
#include "error.h"

namespace quillet {

void runCommand(Dialogs &dialogs, const std::function<void()> &command)
{
    try {
        command();
    } catch (const Error &e) {
        dialogs.error(e.message());
    }
}

} // namespace quillet

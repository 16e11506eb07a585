#pragma once

#include <functional>

namespace quillet {

class Dialogs;

// Runs one command. An Error escaping it ends the command and is shown in the application
// error box; whatever the command changed before the error stays changed. This is the
// only place that turns an escaped error into that box.
void runCommand(Dialogs &dialogs, const std::function<void()> &command);

} // namespace quillet

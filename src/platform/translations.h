#pragma once

namespace quillet {

// Installs the program's own translations on the running application: the English forms
// of the texts that count something, so that a count of one reads "1 problem" and any
// other "2 problems". Needs a core application; calling it again changes nothing.
void installTranslations();

} // namespace quillet

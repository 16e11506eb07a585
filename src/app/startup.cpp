#include "startup.h"

#include "hintpausestyle.h"

#include <QApplication>

#include <csignal>

namespace quillet {

void nameApplication()
{
    // The application's title, which captions the error box. No display name is set: the
    // window system would append it to every caption.
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Quillet")); // where settings are kept
}

void prepareApplication()
{
#ifdef SIGXFSZ
    // A page written past the file-size limit must fail as a write error, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    nameApplication();
    // Installed before the first control is made, which spares every control a second polish.
    HintPauseStyle::ofApplication();
}

} // namespace quillet

#include "hintpausestyle.h"
#include "mainfrm.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A page written past the file-size limit must fail as a write error, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet")); // where settings are kept
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));
    // Installed before the first control is made, which spares every control a second polish.
    quillet::HintPauseStyle::ofApplication();

    quillet::TMainFrm window;
    window.show();
    return app.exec();
}

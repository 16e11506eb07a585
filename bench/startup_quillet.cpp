// Quillet's start-up as the program does it, reporting the main window's first paint.

#include "firstpaint.h"

#include "app/hintpausestyle.h"
#include "app/mainfrm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));
    quillet::HintPauseStyle::ofApplication();
    quillet::TMainFrm window;
    const ReportFirstPaint report(window);
    window.show();
    return app.exec();
}

// Quillet's start-up as the program does it, reporting the main window's first paint.

#include "firstpaint.h"

#include "app/mainfrm.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quillet::prepareApplication();
    quillet::TMainFrm window;
    const ReportFirstPaint report(window);
    window.show();
    window.activateWindow();
    return app.exec();
}

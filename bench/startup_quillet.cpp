// Quillet's start-up as the program does it, quitting after the main window's first paint.

#include "firstpaint.h"

#include "app/mainfrm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));
    quillet::TMainFrm window;
    const QuitAfterFirstPaint quit(window);
    window.show();
    return app.exec();
}

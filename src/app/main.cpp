#include "mainfrm.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quillet::prepareApplication();

    quillet::TMainFrm window;
    window.show();
    window.activateWindow(); // without a window manager nothing else gives it the keyboard
    window.offerInterruptedSaves();
    return app.exec();
}

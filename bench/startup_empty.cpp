// The floor for start-up: a Qt Widgets program showing one empty window of the main
// window's size, quitting after its first paint.

#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillet"));
    window.setFixedSize(490, 388);
    window.move(200, 99);
    const QuitAfterFirstPaint quit(window);
    window.show();
    return app.exec();
}

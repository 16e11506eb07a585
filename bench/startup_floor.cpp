// The floors for start-up: a Qt Widgets program showing one empty window of the main
// window's size, quitting after its first paint; with the argument "label" the window holds
// one label, so that the font system starts as it must for any window with text.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillet"));
    window.setFixedSize(490, 388);
    window.move(200, 99);
    if (argc > 1 && std::strcmp(argv[1], "label") == 0)
        new QLabel(QStringLiteral("Quillet"), &window);
    const QuitAfterFirstPaint quit(window);
    window.show();
    return app.exec();
}

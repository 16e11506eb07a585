// A second floor for start-up: the empty window with one label, so that the font system
// starts as it must for any window with text.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillet"));
    window.setFixedSize(490, 388);
    window.move(200, 99);
    const QLabel label(QStringLiteral("Quillet"), &window);
    const QuitAfterFirstPaint quit(window);
    window.show();
    return app.exec();
}

// The floors for start-up: a Qt Widgets program showing one window of the main window's
// size, reporting its first paint. Without an argument the window is empty; with
// "label" it holds one label, so that the font system starts as it must for any window
// with text; with "stock" it holds the main window's layout built from stock widgets.

#include "firstpaint.h"
#include "stockwindow.h"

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
    const char *kind = argc > 1 ? argv[1] : "";
    if (std::strcmp(kind, "label") == 0)
        new QLabel(QStringLiteral("Quillet"), &window);
    else if (std::strcmp(kind, "stock") == 0)
        buildStockWindow(window);
    const ReportFirstPaint report(window);
    window.show();
    return app.exec();
}

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));

    // The main window comes with its own class; until then a window of its size and caption.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillet"));
    window.setFixedSize(490, 388);
    window.move(200, 99);
    window.show();
    return app.exec();
}

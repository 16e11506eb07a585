#include "commandline.h"
#include "mainfrm.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

namespace {

int endWith(const quillet::CommandLine &command)
{
    std::fputs(command.text.toLocal8Bit().constData(), *command.exitStatus == 0 ? stdout : stderr);
    return *command.exitStatus;
}

} // namespace

int main(int argc, char *argv[])
{
    quillet::nameApplication();
    // Help and the version are printed before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto early = quillet::readCommandLine(arguments); early.exitStatus == 0)
        return endWith(early);

    QApplication app(argc, argv);
    // Read again without the options Qt took for itself.
    const quillet::CommandLine command = quillet::readCommandLine(QApplication::arguments());
    if (command.exitStatus)
        return endWith(command);
    quillet::prepareApplication();

    quillet::TMainFrm window;
    window.show();
    window.activateWindow(); // without a window manager nothing else gives it the keyboard
    window.offerInterruptedSaves();
    if (!command.file.isEmpty())
        QMetaObject::invokeMethod(
            &window, [&] { window.openFile(command.file); }, Qt::QueuedConnection);
    return app.exec();
}

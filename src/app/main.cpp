#include "commandline.h"
#include "commands/commands.h"
#include "mainfrm.h"
#include "startup.h"
#include "platform/translations.h"

#include <QApplication>
#include <QFile>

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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (quillet::isCommandName(arguments.value(1))) {
        // A command runs on a core application: it never needs a display.
        QCoreApplication app(argc, argv);
        quillet::installTranslations();
        QFile in, out, err;
        in.open(stdin, QIODevice::ReadOnly);
        out.open(stdout, QIODevice::WriteOnly);
        err.open(stderr, QIODevice::WriteOnly);
        quillet::CommandStreams streams{in, out, err};
        return int(quillet::runCommand(QCoreApplication::arguments(), streams));
    }
    // Help, the version and a mistake are answered before anything needs a display.
    const quillet::CommandLine command =
        quillet::readCommandLine(quillet::withoutToolkitOptions(arguments));
    if (command.exitStatus)
        return endWith(command);

    QApplication app(argc, argv);
    quillet::installTranslations();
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

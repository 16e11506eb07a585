// The floor of a command's start-up: a bare core application that prints its version.

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));
    std::printf("Quillet %s\n", qPrintable(QCoreApplication::applicationVersion()));
    return 0;
}

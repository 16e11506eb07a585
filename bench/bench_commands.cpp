// Times the commands as the shell runs them, whole processes to their exit: quillet convert
// of a classic page of 100,000 areas to the HTML5 page, against its floor, the same work
// inside one process (the file read and its map loaded by the page reader, the HTML5 page
// written and saved); and the start-up of a command (quillet convert --help) against a bare
// core application that prints its version (command_floor beside this one). Interleaved
// rounds; prints the median times, what was written, and the ratios.

#include "formats/formatregistry.h"
#include "page/pageassembly.h"
#include "page/saving/savebytes.h"
#include "benchpages.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

extern char **environ;

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kConvertRounds = 7;
constexpr int kStartRounds = 25;
constexpr double kConvertTarget = 1.3;
constexpr double kStartTarget = 1.2;

QByteArray classicPage(int areas)
{
    const PageInput input = navigationPageInput(areas);
    return classicPageBytes(input, {u"Navigation page"_s, true}, classicAreasOf(input.entries));
}

// Runs the program to its exit, its output thrown away; fails the benchmark unless it ends
// with status 0.
void runToExit(const char *const *argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv), environ) != 0) {
        std::fprintf(stderr, "%s could not be started\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
}

// The floor of convert: what the command does, in this process.
qsizetype convertInProcess(const QString &in, const QString &out)
{
    QFile file(in);
    if (!file.open(QIODevice::ReadOnly))
        std::exit(1);
    const QByteArray bytes = file.readAll();
    const FormatMap map = formatOfBytes(bytes)->read(bytes, in);
    const QByteArray page = pageFormat(PageKind::Html5).write(map.input, map.answers);
    if (saveBytes(page, out) != SaveResult::Saved)
        std::exit(1);
    return map.input.entries.size();
}

QList<double> ratios(const QList<double> &ours, const QList<double> &floor)
{
    QList<double> result;
    for (qsizetype i = 0; i < ours.size(); ++i)
        result.append(ours[i] / floor[i]);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    const QByteArray quillet = QStringLiteral(QUILLET_PROGRAM).toLocal8Bit();
    const QByteArray floorProgram = (dir + u"/command_floor"_s).toLocal8Bit();
    QTemporaryDir temporary;
    const QString in = temporary.filePath(u"classic.html"_s);
    const QString viaCommand = temporary.filePath(u"command.html"_s);
    const QString inProcess = temporary.filePath(u"inprocess.html"_s);
    if (saveBytes(classicPage(100'000), in) != SaveResult::Saved)
        return 1;
    const QByteArray inPath = in.toLocal8Bit(), outPath = viaCommand.toLocal8Bit();
    const char *convert[] = {quillet.constData(), "convert", inPath.constData(), "--to", "html5",
                             "-o", outPath.constData(), nullptr};

    QList<double> commandMs, floorMs;
    qsizetype areas = 0;
    for (int i = 0; i < kConvertRounds; ++i) {
        commandMs << timeNs([&] { runToExit(convert); }) / 1e6;
        floorMs << timeNs([&] { areas = convertInProcess(in, inProcess); }) / 1e6;
    }
    const qint64 written = QFileInfo(viaCommand).size();
    if (written != QFileInfo(inProcess).size() || written == 0) {
        std::fprintf(stderr, "the command and the floor wrote different pages\n");
        return 1;
    }
    std::printf("quillet convert of a classic page of %lld areas (%lld bytes) to HTML5 (%lld bytes)\n",
                qlonglong(areas), qlonglong(QFileInfo(in).size()), qlonglong(written));
    QList<double> a = commandMs, b = floorMs;
    std::printf("  whole process %.0f ms, in one process %.0f ms (medians of %d)\n", median(a),
                median(b), kConvertRounds);
    printFigure("convert against reading and writing in one process", ratios(commandMs, floorMs),
                kConvertTarget);

    const char *help[] = {quillet.constData(), "convert", "--help", nullptr};
    const char *version[] = {floorProgram.constData(), nullptr};
    runToExit(help); // warms the file cache
    runToExit(version);
    QList<double> startMs, bareMs;
    for (int i = 0; i < kStartRounds; ++i) {
        startMs << timeNs([&] { runToExit(help); }) / 1e6;
        bareMs << timeNs([&] { runToExit(version); }) / 1e6;
    }
    a = startMs;
    b = bareMs;
    std::printf("start-up: quillet convert --help %.1f ms, a core application printing its "
                "version %.1f ms (medians of %d)\n",
                median(a), median(b), kStartRounds);
    printFigure("command start-up against a bare core application", ratios(startMs, bareMs),
                kStartTarget);
    return 0;
}

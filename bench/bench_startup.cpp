// Times whole processes from start to the end of their first paint: Quillet against an
// empty Qt Widgets window of the same size, against that window with one label (the cost of
// starting the font system, which any window with text pays), and against the main
// window's layout built from stock widgets, interleaved, in one run. Each program reports
// when its first paint finished and its peak resident memory then; the process's exit is
// not counted.
// Prints the median and spread of each, and the figures against the one-label window.
//
// The programs are startup_quillet and startup_floor beside this one.

#include "timing.h"

#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char **environ;

namespace {

constexpr int kRuns = 25;
constexpr double kTimeTarget = 1.2;    // times the one-label window's
constexpr double kMemoryTargetMiB = 3; // more than the one-label window's

struct Run {
    double milliseconds;
    double peakKiB;
};

[[noreturn]] void fail(const char *program, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", program, what);
    std::exit(1);
}

// Starts the program and reads its report: the steady-clock moment its first paint ended
// and its peak memory then.
Run runOnce(const char *program, const char *argument)
{
    int report[2];
    if (::pipe(report) != 0)
        fail(program, "no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    char *argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    if (spawned != 0)
        fail(program, "could not be started");
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    long long paintedNs = 0;
    long peakKiB = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str(), "%lld %ld", &paintedNs, &peakKiB) != 2 || peakKiB <= 0)
        fail(program, "did not report its first paint");
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return {(paintedNs - startNs) / 1e6, double(peakKiB)};
}

// One program's runs.
struct Program {
    const char *label;
    std::string path;
    const char *argument;
    QList<double> milliseconds;
    QList<double> peakKiB;

    void run()
    {
        const Run r = runOnce(path.c_str(), argument);
        milliseconds.append(r.milliseconds);
        peakKiB.append(r.peakKiB);
    }
};

QList<double> ratios(const QList<double> &ours, const QList<double> &floor)
{
    QList<double> result;
    for (qsizetype i = 0; i < ours.size(); ++i)
        result.append(ours[i] / floor[i]);
    return result;
}

} // namespace

int main(int, char **argv)
{
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.find_last_of('/') + 1);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Program programs[] = {
        {"Quillet", dir + "startup_quillet", nullptr, {}, {}},
        {"empty window", dir + "startup_floor", nullptr, {}, {}},
        {"one label", dir + "startup_floor", "label", {}, {}},
        {"stock widgets", dir + "startup_floor", "stock", {}, {}},
    };
    for (Program &p : programs) // warms the file cache
        runOnce(p.path.c_str(), p.argument);
    for (int i = 0; i < kRuns; ++i) // interleaved, so that a busy spell hits all alike
        for (Program &p : programs)
            p.run();

    std::printf("start-up to the end of the first paint, %d interleaved runs each\n", kRuns);
    std::printf("  %-13s %9s %15s %10s %17s\n", "", "median ms", "min-max ms", "peak KiB",
                "min-max KiB");
    for (Program &p : programs) {
        QList<double> ms = p.milliseconds, kib = p.peakKiB;
        const double msMedian = median(ms), kibMedian = median(kib);
        std::printf("  %-13s %9.1f %7.1f-%-7.1f %10.0f %8.0f-%-8.0f\n", p.label, msMedian,
                    ms.first(), ms.last(), kibMedian, kib.first(), kib.last());
    }
    const Program &ours = programs[0], &empty = programs[1], &label = programs[2],
                  &stock = programs[3];
    QList<double> labelKiB = label.peakKiB;
    const double memoryTarget = 1 + kMemoryTargetMiB * 1024 / median(labelKiB);
    std::printf("  the memory target of +%.0f MiB over the one-label window is %.3fx its peak\n",
                kMemoryTargetMiB, memoryTarget);
    for (const Program *floor : {&empty, &stock}) {
        QList<double> times = ratios(ours.milliseconds, floor->milliseconds);
        std::printf("  time against the %s: %.2fx (median)\n", floor->label, median(times));
    }
    printFigure("start-up time / one label", ratios(ours.milliseconds, label.milliseconds),
                kTimeTarget);
    printFigure("start-up peak memory / one label", ratios(ours.peakKiB, label.peakKiB),
                memoryTarget);
    return 0;
}

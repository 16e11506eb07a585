// Times whole processes from start to the first painted window: Quillet against an empty
// Qt Widgets window of the same size, against that window with one label (the cost of
// starting the font system, which any window with text pays), and against the main
// window's layout built from stock widgets, alternating, in one run.
// Prints the median wall time and the largest peak resident memory of each, and the ratios.
//
// The programs are startup_quillet and startup_floor beside this one.

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char **environ;

namespace {

constexpr int kRuns = 21;

struct Run {
    double milliseconds;
    long peakKiB;
};

Run runOnce(const char *program, const char *argument)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// One program's runs.
struct Program {
    const char *label;
    std::string path;
    const char *argument;
    std::vector<double> milliseconds;
    long peakKiB = 0;

    void run()
    {
        const Run r = runOnce(path.c_str(), argument);
        milliseconds.push_back(r.milliseconds);
        peakKiB = std::max(peakKiB, r.peakKiB);
    }
};

int main(int, char **argv)
{
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.find_last_of('/') + 1);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Program programs[] = {
        {"Quillet", dir + "startup_quillet", nullptr, {}, 0},
        {"empty window", dir + "startup_floor", nullptr, {}, 0},
        {"one label", dir + "startup_floor", "label", {}, 0},
        {"stock widgets", dir + "startup_floor", "stock", {}, 0},
    };
    for (Program &p : programs) // warms the file cache
        runOnce(p.path.c_str(), p.argument);
    for (int i = 0; i < kRuns; ++i) // alternating, so that a busy spell hits all alike
        for (Program &p : programs)
            p.run();

    std::printf("start-up to first paint, median of %d runs\n", kRuns);
    for (const Program &p : programs)
        std::printf("  %-13s %8.1f ms  peak %6ld KiB\n", p.label, median(p.milliseconds),
                    p.peakKiB);
    const Program &ours = programs[0], &empty = programs[1], &label = programs[2],
                  &stock = programs[3];
    std::printf("  against the empty window: %.2fx (target 1.15x), memory +%.1f MiB "
                "(target 5 MiB)\n",
                median(ours.milliseconds) / median(empty.milliseconds),
                (ours.peakKiB - empty.peakKiB) / 1024.0);
    std::printf("  against one label:        %.2fx, memory +%.1f MiB\n",
                median(ours.milliseconds) / median(label.milliseconds),
                (ours.peakKiB - label.peakKiB) / 1024.0);
    std::printf("  against stock widgets:    %.2fx, memory %+.1f MiB\n",
                median(ours.milliseconds) / median(stock.milliseconds),
                (ours.peakKiB - stock.peakKiB) / 1024.0);
    return 0;
}

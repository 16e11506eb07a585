// Times whole processes from start to the first painted window: Quillet against an empty
// Qt Widgets window of the same size, alternating, in one run. Prints the median wall time
// and the largest peak resident memory of each, and their ratio and difference.
//
// The two programs are startup_quillet and startup_empty beside this one.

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

Run runOnce(const char *program)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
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

int main(int, char **argv)
{
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.find_last_of('/') + 1);
    const std::string quillet = dir + "startup_quillet", empty = dir + "startup_empty";
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    runOnce(quillet.c_str()); // warms the file cache for both
    runOnce(empty.c_str());
    std::vector<double> ours, floor;
    long oursPeak = 0, floorPeak = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Run a = runOnce(quillet.c_str());
        const Run b = runOnce(empty.c_str());
        ours.push_back(a.milliseconds);
        floor.push_back(b.milliseconds);
        oursPeak = std::max(oursPeak, a.peakKiB);
        floorPeak = std::max(floorPeak, b.peakKiB);
    }
    const double o = median(ours), f = median(floor);
    std::printf("start-up to first paint, median of %d runs\n", kRuns);
    std::printf("  Quillet       %8.1f ms  peak %6ld KiB\n", o, oursPeak);
    std::printf("  empty window  %8.1f ms  peak %6ld KiB\n", f, floorPeak);
    std::printf("  ratio %.2fx (target 1.15x), memory +%.1f MiB (target 5 MiB)\n", o / f,
                (oursPeak - floorPeak) / 1024.0);
    return 0;
}

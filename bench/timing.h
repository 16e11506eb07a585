#pragma once

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>

// Nanoseconds that one run of work takes.
inline qint64 timeNs(const auto &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// The median of the samples (which it sorts).
inline double median(QList<double> &samples)
{
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// The line every benchmark ends with, one per figure:
// "name: ratio x (median), min-max, target T: met|missed".
inline void printFigure(const char *name, QList<double> ratios, double target)
{
    const double middle = median(ratios);
    std::printf("%s: %.2f x (median), %.2f-%.2f, target %.2f: %s\n", name, middle,
                ratios.first(), ratios.last(), target, middle <= target ? "met" : "missed");
}

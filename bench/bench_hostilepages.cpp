// Times Load from file on the pages that would hold the whole parse up, each read from its
// file to the map's entries or the message, against reading a plain page of the same number
// of bytes with one map; and measures each one's peak memory beyond its file, in a process
// of its own, against the file's size. Targets: at most 2x the plain page's time, at most
// 4x the file's size in memory.

#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "platform/error.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 5;

const QByteArray kMap = "<img src=a.gif usemap=#m><map name=m><area coords=1,2,3,4 href=a></map>";

struct Hostile {
    const char *name;
    std::function<QByteArray()> bytes;
};

QByteArray repeatedBodies(int count)
{
    QByteArray page;
    for (int i = 0; i < count; ++i)
        page += "<body a" + QByteArray::number(i) + "=1>";
    return page + kMap;
}

const QList<Hostile> &hostilePages()
{
    static const QList<Hostile> pages = {
        {"1,500,000 nested <div/>", [] { return QByteArray("<div/>").repeated(1500000) + kMap; }},
        {"100,000 nested <div/>", [] { return QByteArray("<div/>").repeated(100000) + kMap; }},
        {"900,000 <body> tags merged", [] { return repeatedBodies(900000); }},
        {"1,000,000 misnested <b><p>", [] { return QByteArray("<b><p>").repeated(1000000) + kMap; }},
        {"1,000,000 <a> inside <a>", [] { return QByteArray("<a>").repeated(1000000) + kMap; }},
        {"1,500,000 nested <div>", [] { return QByteArray("<div>").repeated(1500000) + kMap; }},
    };
    return pages;
}

// A page of the same size that the whole parse reads at its own pace: one map, then text
// in paragraphs.
QByteArray plainPage(qsizetype size)
{
    const QByteArray paragraph = "<p>Plain text of an ordinary page, one paragraph after another.</p>\n";
    QByteArray page = kMap + paragraph.repeated((size - kMap.size()) / paragraph.size() + 1);
    page.truncate(size);
    return page;
}

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return path;
}

// What Load makes of the page: its number of areas, or that it was refused.
QString answerOf(const QString &path)
{
    try {
        return u"%1 area(s)"_s.arg(pageMap(readPageFile(path), {}, u"/"_s).entries.size());
    } catch (const Error &) {
        return u"refused"_s;
    }
}

// The peak resident memory in KiB of a process that reads the file's bytes and then, when
// parse, the page from them.
long peakKiB(const QString &path, bool parse)
{
    const pid_t child = fork();
    if (child == 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            _exit(1);
        const QByteArray bytes = file.readAll();
        if (parse)
            answerOf(path);
        _exit(bytes.isEmpty() ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return -1;
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QList<double> timeRatios, memoryRatios;
    std::printf("hostile pages read from the file to the map, against a plain page of the same "
                "size, median of %d alternating rounds\n", kRounds);
    for (const Hostile &hostile : hostilePages()) {
        const QByteArray bytes = hostile.bytes();
        const QString path = written(dir, u"hostile.html"_s, bytes);
        const QString plain = written(dir, u"plain.html"_s, plainPage(bytes.size()));
        QString answer;
        QList<double> hostileMs, plainMs, ratios;
        for (int round = 0; round < kRounds; ++round) {
            plainMs << timeNs([&] { answerOf(plain); }) / 1e6;
            hostileMs << timeNs([&] { answer = answerOf(path); }) / 1e6;
            ratios << hostileMs.last() / plainMs.last();
        }
        // Memory beyond the file: the reading process less one that only holds the bytes.
        const double beyond = double(peakKiB(path, true) - peakKiB(path, false)) * 1024;
        const double memoryRatio = beyond / double(bytes.size());
        const double ratio = median(ratios);
        timeRatios << ratio;
        memoryRatios << memoryRatio;
        std::printf("  %-32s %9lld bytes: %8.1f ms, plain %8.1f ms, %5.2f x; memory beyond the "
                    "file %7.1f MiB, %5.2f x its size; %s\n",
                    hostile.name, static_cast<long long>(bytes.size()), median(hostileMs),
                    median(plainMs), ratio, beyond / (1024 * 1024), memoryRatio,
                    qPrintable(answer));
    }
    printFigure("hostile page / plain page of its size, the slowest", {*std::max_element(timeRatios.begin(), timeRatios.end())}, 2);
    printFigure("peak memory beyond the file / its size, the largest", {*std::max_element(memoryRatios.begin(), memoryRatios.end())}, 4);
    return 0;
}

// Times Load from file's reading of a page the program writes, from the file on disk to the
// map's entries, of 10,000 and of 100,000 areas, each with a status text and a text link
// (so that 100,000 fit in a page under 16 MiB), against a floor that reads the same file and finds every AREA start tag and
// its attributes with a minimal tokenizer. Alternating rounds; prints the median time of
// each, the ratios to the floor and the ratio of the two sizes, which should grow with the
// page, no faster. Then the time to an answer for the hostile pages Load must not hang on.

#include "map/areaentry.h"
#include "page/pageassembly.h"
#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "platform/error.h"
#include "benchpages.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 9;

QByteArray pageOf(int areas)
{
    return assemblePage(navigationPageInput(areas), {u"Navigation page"_s, true}).join(u"\r\n"_s).toUtf8();
}

QString written(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", name);
    return path;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The floor: the file read, and each "<area" start tag's attributes found, names and
// values (quoted or not) told apart, entities and all else left as they are.
qsizetype floorAttributes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const char *p = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype attributes = 0;
    for (qsizetype i = 0; i + 5 < size; ++i) {
        if (p[i] != '<' || (p[i + 1] | 0x20) != 'a' || (p[i + 2] | 0x20) != 'r'
            || (p[i + 3] | 0x20) != 'e' || (p[i + 4] | 0x20) != 'a' || !isBlank(p[i + 5]))
            continue;
        i += 5;
        while (i < size && p[i] != '>') {
            while (i < size && isBlank(p[i]))
                ++i;
            const qsizetype name = i;
            while (i < size && !isBlank(p[i]) && p[i] != '=' && p[i] != '>')
                ++i;
            if (i > name)
                ++attributes;
            if (i < size && p[i] == '=') {
                ++i;
                if (i < size && (p[i] == '"' || p[i] == '\'')) {
                    const char quote = p[i++];
                    while (i < size && p[i] != quote)
                        ++i;
                    ++i;
                } else {
                    while (i < size && !isBlank(p[i]) && p[i] != '>')
                        ++i;
                }
            }
        }
    }
    return attributes;
}

double loadMs(const QString &path, int areas)
{
    return timeNs([&] {
               if (pageMap(readPageFile(path), PageColors(), u"/"_s).entries.size() != areas)
                   std::fprintf(stderr, "wrong number of areas read\n");
           })
           / 1e6;
}

double floorMs(const QString &path)
{
    return timeNs([&] {
               if (floorAttributes(path) <= 0)
                   std::fprintf(stderr, "no attributes found\n");
           })
           / 1e6;
}

// The time to the map or the message for a page Load must not hang on.
void timeHostile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = written(dir, name, bytes);
    QString answer;
    const double ms = timeNs([&] {
                          try {
                              answer = u"%1 areas"_s.arg(pageMap(readPageFile(path), {}, u"/"_s).entries.size());
                          } catch (const Error &error) {
                              answer = u"refused"_s;
                          }
                      })
                      / 1e6;
    std::printf("  %-40s %8.1f ms  %s\n", name, ms, qPrintable(answer));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray smallPage = pageOf(10000);
    const QByteArray largePage = pageOf(100000);
    const QString small = written(dir, "small.html", smallPage);
    const QString large = written(dir, "large.html", largePage);
    QList<double> smallMs, largeMs, smallFloor, largeFloor, smallRatios, largeRatios, growth;
    for (int round = 0; round < kRounds; ++round) {
        smallFloor.append(floorMs(small));
        smallMs.append(loadMs(small, 10000));
        largeFloor.append(floorMs(large));
        largeMs.append(loadMs(large, 100000));
        smallRatios.append(smallMs.last() / smallFloor.last());
        largeRatios.append(largeMs.last() / largeFloor.last());
        growth.append(largeMs.last() / smallMs.last());
    }

    std::printf("reading a page back from its file to the map, median of %d alternating rounds\n",
                kRounds);
    std::printf("   10,000 areas, %9lld bytes: %9.3f ms, floor %7.3f ms\n",
                static_cast<long long>(smallPage.size()), median(smallMs), median(smallFloor));
    std::printf("  100,000 areas, %9lld bytes: %9.3f ms, floor %7.3f ms\n",
                static_cast<long long>(largePage.size()), median(largeMs), median(largeFloor));
    std::printf("hostile pages, one read each, to the map or the message\n");
    const QByteArray map = "<img src=a.gif usemap=#m><map name=m><area coords=1,2,3,4 href=a></map>";
    timeHostile(dir, "100,000 nested DIVs", QByteArray("<div>").repeated(100000) + map);
    timeHostile(dir, "1,500,000 nested DIVs", QByteArray("<div>").repeated(1500000) + map);
    QByteArray attributes = "<span";
    for (int i = 0; i < 1500000; ++i)
        attributes += " a" + QByteArray::number(i) + "=1";
    timeHostile(dir, "1,500,000 attributes on one element", attributes + '>' + map);
    timeHostile(dir, "100,000 unclosed formatting tags",
                QByteArray("<b><i><font>").repeated(33334) + map);
    const QByteArray area = "<area coords=1,2,3,4 href=a>";
    timeHostile(dir, "16 MiB of areas",
                "<map name=m>" + area.repeated(16 * 1024 * 1024 / area.size() - 1) + "</map>");
    // The floor ratios are reported; only the growth has a target.
    std::printf("reading 10,000 areas / floor: %.1f x (median)\n", median(smallRatios));
    std::printf("reading 100,000 areas / floor: %.1f x (median)\n", median(largeRatios));
    printFigure("reading 100,000 areas / 10,000 areas", growth, 11);
    return 0;
}

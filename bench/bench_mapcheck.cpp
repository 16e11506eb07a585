// Times the map check against Load from file's reading of the same page, which is what the
// user waits for before a check can start: 10,000 areas of every shape on a 4000 x 3000
// picture, and 100,000 rectangles. Then the check's growth with the number of areas, at
// the same density on a picture that grows with them: doubling the areas should take no
// more than about twice the time (n log n), far from the four times a comparison of every
// pair would take. Prints what each check found, so that one that does nothing is seen.

#include "mapcheck/mapcheck.h"
#include "page/html5page.h"
#include "pagereader/pagemap.h"
#include "pagereader/pagereader.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 7;

AreaEntry entryOf(const AreaShape &shape, int i)
{
    AreaAnswers answers;
    answers.description = u"Room "_s + QString::number(i);
    // A few files the links reach, and one that is not there.
    answers.reference = i % 100 == 0 ? u"gone.html"_s : u"room%1.html"_s.arg(i % 8);
    return {AreaGeometry(shape), answers, {true, false, false}};
}

// Areas of every shape strewn over the picture, each 8 to 80 pixels across: a third
// rectangles, a third circles and a third polygons of five points; some overlap.
QList<AreaEntry> mixedAreas(int count, const QSize &picture)
{
    QRandomGenerator random(1);
    QList<AreaEntry> entries;
    for (int i = 0; i < count; ++i) {
        const int size = 8 + int(random.bounded(72));
        const int x = int(random.bounded(picture.width() - size));
        const int y = int(random.bounded(picture.height() - size));
        switch (i % 3) {
        case 0:
            entries << entryOf(AreaRect{x, y, x + size, y + size / 2 + 1}, i);
            break;
        case 1:
            entries << entryOf(AreaCircle{{x + size / 2, y + size / 2}, size / 2}, i);
            break;
        default:
            entries << entryOf(AreaPolygon{{{x, y + size / 3}, {x + size / 2, y}, {x + size, y + size / 3},
                                            {x + size * 3 / 4, y + size}, {x + size / 4, y + size}}},
                               i);
        }
    }
    return entries;
}

QList<AreaEntry> rectangles(int count, const QSize &picture)
{
    QRandomGenerator random(2);
    QList<AreaEntry> entries;
    for (int i = 0; i < count; ++i) {
        const int width = 6 + int(random.bounded(40));
        const int height = 6 + int(random.bounded(30));
        const int x = int(random.bounded(picture.width() - width));
        const int y = int(random.bounded(picture.height() - height));
        entries << entryOf(AreaRect{x, y, x + width, y + height}, i);
    }
    return entries;
}

struct Bench {
    QTemporaryDir dir;

    MapCheckInput input(const QList<AreaEntry> &entries, const QSize &picture)
    {
        MapCheckInput in;
        in.entries = entries;
        in.settings.kind = PageKind::Html5;
        in.settings.outputFileName = dir.filePath(u"page.html"_s);
        in.settings.picturePath = dir.filePath(u"map.png"_s);
        in.pictureSize = picture;
        return in;
    }

    // The page Generate writes for the map, on disk.
    QString pageOf(const MapCheckInput &in)
    {
        PageInput page;
        page.picturePath = in.settings.picturePath;
        page.mapName = u"Navigate"_s;
        page.entries = in.entries;
        page.kind = PageKind::Html5;
        page.html5.pictureSize = in.pictureSize;
        const QByteArray bytes =
            assembleHtml5Page(page, {u"Plan"_s, false}, page.html5).join(u'\n').toUtf8();
        QFile file(in.settings.outputFileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "cannot write the page\n");
        return file.fileName();
    }

    Bench()
    {
        for (const QString &name : {u"map.png"_s, u"room0.html"_s, u"room1.html"_s, u"room2.html"_s,
                                    u"room3.html"_s, u"room4.html"_s, u"room5.html"_s,
                                    u"room6.html"_s, u"room7.html"_s}) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        }
    }
};

QString found(const MapCheck &check)
{
    int hidden = 0, links = 0, outside = 0;
    for (const Finding &finding : check.findings) {
        hidden += finding.code == FindingCode::HiddenArea;
        links += finding.code == FindingCode::MissingLink;
        outside += finding.code == FindingCode::OutsidePicture;
    }
    return u"%1 findings: %2 hidden, %3 missing links, %4 outside"_s.arg(check.findings.size())
        .arg(hidden)
        .arg(links)
        .arg(outside);
}

// The check against Load of the same page, in alternating rounds.
void againstLoad(Bench &bench, const char *name, const MapCheckInput &in)
{
    const QString page = bench.pageOf(in);
    QList<double> ratios, checkMs, loadMs;
    MapCheck check;
    for (int round = 0; round < kRounds; ++round) {
        qsizetype read = 0;
        const double load = timeNs([&] {
            read = pageMap(readPageFile(page), PageColors{}, bench.dir.path()).entries.size();
        }) / 1e6;
        const double checking = timeNs([&] { check = checkMap(in); }) / 1e6;
        if (read != in.entries.size())
            std::fprintf(stderr, "the page read back holds %lld areas\n", static_cast<long long>(read));
        ratios << checking / load;
        checkMs << checking;
        loadMs << load;
    }
    std::printf("%s: check %.1f ms, Load %.1f ms; %s\n", name, median(checkMs), median(loadMs),
                qPrintable(found(check)));
    printFigure(qPrintable(QString::fromLatin1(name) + u" check / Load"_s), ratios, 1.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Bench bench;
    const QSize picture(4000, 3000);
    againstLoad(bench, "10,000 areas of every shape", bench.input(mixedAreas(10000, picture), picture));
    const QSize large(16000, 12000);
    againstLoad(bench, "100,000 rectangles", bench.input(rectangles(100000, large), large));

    // Growth at the same density: the picture's area grows with the number of areas.
    std::printf("growth of the check with the areas, at the same density\n");
    QList<double> previous;
    for (const int count : {12500, 25000, 50000, 100000}) {
        const double side = std::sqrt(count / 100000.0);
        const QSize size(int(16000 * side), int(12000 * side));
        const MapCheckInput in = bench.input(rectangles(count, size), size);
        QList<double> ms;
        MapCheck check;
        for (int round = 0; round < kRounds; ++round)
            ms << timeNs([&] { check = checkMap(in); }) / 1e6;
        const double middle = median(ms);
        std::printf("  %6d rectangles: %8.1f ms; %s\n", count, middle, qPrintable(found(check)));
        if (!previous.isEmpty()) {
            QList<double> growth{middle / previous.last()};
            // n log n doubles and a little more; a pair-by-pair check would quadruple.
            const double target = 2.0 * std::log2(double(count)) / std::log2(count / 2.0) * 1.15;
            printFigure(qPrintable(u"  doubling to %1 rectangles"_s.arg(count)), growth, target);
        }
        previous << middle;
    }
    return 0;
}

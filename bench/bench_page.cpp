// Times assembling and saving a page of 10,000 area entries through the program's own save
// path, against the floor of writing the same bytes with one plain buffered QFile write.
// A third timing, the same bytes through a bare QSaveFile, shows how much of the gap is the
// safe replace itself (temporary file, sync to disk, rename) rather than our code.
// Prints the best time of each over several rounds and the ratios.

#include "map/areaentry.h"
#include "page/pageassembly.h"
#include "saving/savepage.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEntries = 10000;
constexpr int kRounds = 15;

QList<AreaEntry> makeEntries()
{
    QList<AreaEntry> entries;
    const AreaToggles toggles{true, true, true};
    for (int i = 0; i < kEntries; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, u'0');
        const QString coordinates = n + u',' + n + u",100,050"_s;
        const AreaAnswers answers{u"Room "_s + n + u" \"east\""_s, u"room"_s + n + u".html"_s,
                                  u"Main"_s, u"Room "_s + n};
        entries << makeAreaEntry(coordinates, answers, toggles);
    }
    return entries;
}

bool writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool writeSafely(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString pagePath = dir.filePath(u"page.html"_s);
    const QString floorPath = dir.filePath(u"floor.html"_s);

    const PageInput input{.picturePath = u"map.gif"_s,
                          .mapName = u"Navigate"_s,
                          .entries = makeEntries(),
                          .showText = true};
    const PageAnswers answers{u"Navigation page"_s, true};
    savePage(assemblePage(input, answers), pagePath);
    QFile saved(pagePath);
    if (!saved.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = saved.readAll();

    qint64 bestSave = std::numeric_limits<qint64>::max();
    qint64 bestFloor = std::numeric_limits<qint64>::max();
    qint64 bestSafe = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        bestSave = std::min(bestSave, timeNs([&] { savePage(assemblePage(input, answers), pagePath); }));
        bestFloor = std::min(bestFloor, timeNs([&] {
            if (!writePlain(floorPath, bytes))
                std::fprintf(stderr, "plain write failed\n");
        }));
        bestSafe = std::min(bestSafe, timeNs([&] {
            if (!writeSafely(floorPath, bytes))
                std::fprintf(stderr, "QSaveFile write failed\n");
        }));
    }

    std::printf("page of %d entries, %lld bytes, best of %d rounds\n", kEntries,
                static_cast<long long>(bytes.size()), kRounds);
    std::printf("  assemble + save:   %8.3f ms\n", bestSave / 1e6);
    std::printf("  bare QSaveFile:    %8.3f ms\n", bestSafe / 1e6);
    std::printf("  plain QFile write: %8.3f ms\n", bestFloor / 1e6);
    std::printf("  ratio to plain write: %.2fx (target at most 2x)\n",
                double(bestSave) / double(bestFloor));
    std::printf("  ratio to bare QSaveFile: %.2fx\n", double(bestSave) / double(bestSafe));
    return 0;
}

// Times Generate into the page a map of 10,000 and of 100,000 areas was loaded from, after
// one area changed, from Generate to the page on disk, against the whole classic page
// Generate writes of the same map to the same file. Both run through the same command,
// questions, checks and crash-safe save; the rounds alternate between the two and the
// figures are the medians of the rounds' ratios. The page was written by Generate itself,
// then loaded as Load from file loads it.

#include "formats/generatepage.h"
#include "map/mapdocument.h"
#include "page/composedareas.h"
#include "page/pageinputof.h"
#include "pagereader/pagerecord.h"
#include "benchpages.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 15;

QList<AreaEntry> makeEntries(int count)
{
    QList<AreaEntry> entries;
    // Without descriptions: 100,000 areas with status scripts pass the 16 MiB a page can be.
    const AreaToggles toggles{false, false, false};
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, u'0');
        const AreaAnswers answers{std::nullopt, u"room"_s + n + u".html"_s, std::nullopt,
                                  std::nullopt};
        entries << AreaEntry{AreaGeometry::fromCoordinatesText(n + u',' + n + u",100,050"_s),
                             answers, toggles};
    }
    return entries;
}

struct Figures {
    qsizetype bytes = 0;
    QList<double> updateMs;
    QList<double> wholeMs;
};

Figures timeUpdate(const QTemporaryDir &dir, int count)
{
    const QString pagePath = dir.filePath(u"page.html"_s);
    const QString picturePath = dir.filePath(u"map.gif"_s);
    QFile picture(picturePath);
    if (!picture.open(QIODevice::WriteOnly) || picture.write("GIF89a") != 6)
        std::exit(1);
    picture.close();

    MapDocument document;
    ComposedAreas composed(document);
    PageSettings settings;
    settings.outputFileName = pagePath;
    settings.picturePath = picturePath;
    document.load(makeEntries(count), {}, settings, pagePath);
    AnsweringDialogs dialogs;
    FileIdentity written;
    const auto generate = [&] {
        PageInput input = pageInputOf(document, composed, picturePath, std::nullopt);
        input.written = written;
        const GenerateResult result = generatePage(input, dialogs);
        if (!result.written)
            std::exit(1);
        written = result.identity;
    };
    generate();

    // Loaded back as Load does it, and one area's link changed.
    PageMap loaded = readLoadedPage(pagePath, {});
    if (!loaded.loadedPage || loaded.entries.size() != count)
        std::exit(1);
    PageSettings own = document.settings();
    own.loadedPage = loaded.loadedPage;
    own.keepLoadedPage = true;
    document.load(loaded.entries, {}, own, pagePath);
    AreaEntry changed = document.at(count / 2);
    changed.answers.reference = u"changed.html"_s;
    document.changeEntry(count / 2, changed);

    Figures figures;
    figures.bytes = loaded.loadedPage->identity.size;
    for (int round = 0; round < kRounds; ++round) {
        document.setKeepLoadedPage(true);
        figures.updateMs.append(timeNs(generate) / 1e6);
        document.setKeepLoadedPage(false);
        figures.wholeMs.append(timeNs(generate) / 1e6);
    }
    document.setKeepLoadedPage(true);
    generate();
    QFile result(pagePath);
    if (!result.open(QIODevice::ReadOnly) || !result.readAll().contains("changed.html"))
        std::exit(1);
    return figures;
}

QList<double> ratios(const Figures &figures)
{
    QList<double> result;
    for (qsizetype i = 0; i < figures.updateMs.size(); ++i)
        result.append(figures.updateMs[i] / figures.wholeMs[i]);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const Figures small = timeUpdate(dir, 10000);
    const Figures large = timeUpdate(dir, 100000);

    std::printf("Generate into the loaded page after one area changed, median of %d rounds\n",
                kRounds);
    for (const auto &[count, figures] : {std::pair{10000, &small}, std::pair{100000, &large}}) {
        QList<double> update = figures->updateMs, whole = figures->wholeMs;
        std::printf("  %6d areas, %9lld bytes: update %8.2f ms, whole page %8.2f ms\n", count,
                    static_cast<long long>(figures->bytes), median(update), median(whole));
    }
    printFigure("Update of 10,000 areas / whole-page Generate", ratios(small), 1.2);
    printFigure("Update of 100,000 areas / whole-page Generate", ratios(large), 1.2);
    QList<double> smallUpdate = small.updateMs, largeUpdate = large.updateMs;
    std::printf("Update of 100,000 areas / 10 x update of 10,000: %.2f x (linear: 1.00)\n",
                median(largeUpdate) / (10 * median(smallUpdate)));
    return 0;
}

// Times reading back a page the program writes, of 10,000 and of 100,000 areas, each with
// a status text, a frame and a text link, in alternating rounds. Prints the median time of
// each and the median of the rounds' ratios: reading should grow with the page, no faster.

#include "map/areaentry.h"
#include "page/pageassembly.h"
#include "pagereader/pagereader.h"
#include "timing.h"

#include <QCoreApplication>

#include <cstdio>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 9;

QString pageOf(int areas)
{
    PageInput input{.picturePath = u"map.gif"_s, .mapName = u"Navigate"_s, .showText = true};
    const AreaToggles toggles{true, true, true};
    for (int i = 0; i < areas; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, u'0');
        const AreaAnswers answers{u"Room "_s + n + u" 'east'"_s, u"room"_s + n + u".html"_s,
                                  u"Main"_s, u"Room <b>"_s + n + u"</b>"_s};
        input.entries << AreaEntry{
            AreaGeometry::fromCoordinatesText(n + u',' + n + u",100,050"_s), answers, toggles};
    }
    return assemblePage(input, {u"Navigation page"_s, true}).join(u"\r\n"_s);
}

double readMs(const QString &html, int areas)
{
    return timeNs([&] {
               if (readPage(html, u"bench.html"_s).areas.size() != areas)
                   std::fprintf(stderr, "wrong number of areas read\n");
           })
           / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString small = pageOf(10000);
    const QString large = pageOf(100000);
    QList<double> smallMs, largeMs, ratios;
    for (int round = 0; round < kRounds; ++round) {
        smallMs.append(readMs(small, 10000));
        largeMs.append(readMs(large, 100000));
        ratios.append(largeMs.last() / smallMs.last());
    }

    std::printf("reading a page back, median of %d alternating rounds\n", kRounds);
    std::printf("   10,000 areas, %9lld characters: %9.3f ms\n",
                static_cast<long long>(small.size()), median(smallMs));
    std::printf("  100,000 areas, %9lld characters: %9.3f ms\n",
                static_cast<long long>(large.size()), median(largeMs));
    printFigure("reading 100,000 areas / 10,000 areas", ratios, 12);
    return 0;
}

// Times reading back a page the program writes, of 10,000 and of 100,000 areas, each with
// a status text, a frame and a text link. Prints the best time of each over several rounds
// and the ratio between them: reading should grow with the page, no faster.

#include "map/areaentry.h"
#include "page/pageassembly.h"
#include "pagereader/pagereader.h"
#include "timing.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 5;

QString pageOf(int areas)
{
    PageInput input{.picturePath = u"map.gif"_s, .mapName = u"Navigate"_s, .showText = true};
    const AreaToggles toggles{true, true, true};
    for (int i = 0; i < areas; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, u'0');
        const AreaAnswers answers{u"Room "_s + n + u" 'east'"_s, u"room"_s + n + u".html"_s,
                                  u"Main"_s, u"Room <b>"_s + n + u"</b>"_s};
        input.entries << makeAreaEntry(n + u',' + n + u",100,050"_s, answers, toggles);
    }
    return assemblePage(input, {u"Navigation page"_s, true}).join(u"\r\n"_s);
}

qint64 bestRead(const QString &html, int areas)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        best = std::min(best, timeNs([&] {
                            if (readPage(html, u"bench.html"_s).areas.size() != areas)
                                std::fprintf(stderr, "wrong number of areas read\n");
                        }));
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString small = pageOf(10000);
    const QString large = pageOf(100000);
    const qint64 smallTime = bestRead(small, 10000);
    const qint64 largeTime = bestRead(large, 100000);

    std::printf("reading a page back, best of %d rounds\n", kRounds);
    std::printf("   10,000 areas, %9lld characters: %9.3f ms\n",
                static_cast<long long>(small.size()), smallTime / 1e6);
    std::printf("  100,000 areas, %9lld characters: %9.3f ms\n",
                static_cast<long long>(large.size()), largeTime / 1e6);
    std::printf("  ratio 100k/10k: %.2fx (target at most 12x)\n",
                double(largeTime) / double(smallTime));
    return 0;
}

// Times Generate of a classic page and of an HTML5 page of 10,000 and of 100,000 area
// entries, from the map
// document and the lines the window keeps of it to the page on disk, against the floor of
// the same bytes written to a temporary file in the same directory with one write, one
// fsync and one rename, as any safe replace must at least do. The rounds alternate between
// the two; the figures are the medians of the rounds' ratios.

#include "map/mapdocument.h"
#include "page/composedareas.h"
#include "formats/generatepage.h"
#include "page/pageinputof.h"
#include "benchpages.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRounds = 21;

QList<AreaEntry> makeEntries(int count)
{
    QList<AreaEntry> entries;
    const AreaToggles toggles{true, true, true};
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, u'0');
        const QString coordinates = n + u',' + n + u",100,050"_s;
        const AreaAnswers answers{u"Room "_s + n + u" \"east\""_s, u"room"_s + n + u".html"_s,
                                  u"Main"_s, u"Room "_s + n};
        entries << AreaEntry{AreaGeometry::fromCoordinatesText(coordinates), answers, toggles};
    }
    return entries;
}

// The floor: the bytes, already encoded, into a new file that then takes the page's name.
bool writeAndRename(const QByteArray &temporary, const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()
                         && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written && ::rename(temporary.constData(), path.constData()) == 0;
}

struct Figures {
    qsizetype bytes = 0;
    QList<double> programMs;
    QList<double> floorMs;
};

Figures timePage(const QTemporaryDir &dir, int entries, PageKind kind)
{
    const QString pagePath = dir.filePath(u"page.html"_s);
    const QString picturePath = dir.filePath(u"map.gif"_s);
    const QByteArray floorPath = QFile::encodeName(dir.filePath(u"floor.html"_s));
    const QByteArray floorTemporary = QFile::encodeName(dir.filePath(u"floor.html.new"_s));
    QFile picture(picturePath);
    if (!picture.open(QIODevice::WriteOnly) || picture.write("GIF89a") != 6)
        std::exit(1);
    picture.close();

    // The map as the window holds it once the areas are in: Generate reads only that.
    MapDocument document;
    ComposedAreas composed(document);
    PageSettings settings;
    settings.outputFileName = pagePath;
    settings.kind = kind;
    document.load(makeEntries(entries), {}, settings, pagePath);
    AnsweringDialogs dialogs;
    const auto generate = [&] {
        if (!generatePage(pageInputOf(document, composed, picturePath, std::nullopt), dialogs)
                 .written)
            std::exit(1);
    };
    generate();
    QFile saved(pagePath);
    if (!saved.open(QIODevice::ReadOnly))
        std::exit(1);
    const QByteArray bytes = saved.readAll();

    Figures figures;
    figures.bytes = bytes.size();
    for (int round = 0; round < kRounds; ++round) {
        figures.programMs.append(timeNs(generate) / 1e6);
        figures.floorMs.append(timeNs([&] {
            if (!writeAndRename(floorTemporary, floorPath, bytes))
                std::fprintf(stderr, "the plain write failed\n");
        }) / 1e6);
    }
    return figures;
}

QList<double> ratios(const Figures &figures)
{
    QList<double> result;
    for (qsizetype i = 0; i < figures.programMs.size(); ++i)
        result.append(figures.programMs[i] / figures.floorMs[i]);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    for (const auto &[kind, name] : {std::pair{PageKind::Classic, "classic"},
                                     std::pair{PageKind::Html5, "HTML5"}}) {
        const Figures small = timePage(dir, 10000, kind);
        const Figures large = timePage(dir, 100000, kind);
        std::printf("Generate of %s page, median of %d alternating rounds\n", name, kRounds);
        for (const auto &[entries, figures] :
             {std::pair{10000, &small}, std::pair{100000, &large}}) {
            QList<double> ours = figures->programMs, floor = figures->floorMs;
            std::printf("  %6d entries, %9lld bytes: program %8.2f ms, write+fsync+rename %8.2f ms\n",
                        entries, static_cast<long long>(figures->bytes), median(ours),
                        median(floor));
        }
        const QByteArray small10k = "Generate of 10,000 areas, " + QByteArray(name)
                                    + " page / write+fsync+rename";
        const QByteArray large100k = "Generate of 100,000 areas, " + QByteArray(name)
                                     + " page / write+fsync+rename";
        printFigure(small10k.constData(), ratios(small), 1.35);
        printFigure(large100k.constData(), ratios(large), 1.5);
    }
    return 0;
}

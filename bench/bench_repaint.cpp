// Times repainting the whole main window into an image, against the same layout with the
// same content built from stock Qt widgets (group boxes, tool buttons for the toggles, push
// buttons, a tree for the directories, lists, edits, combo boxes, labels, frames for the
// colour cells), in one run. Both show the same directory. Prints the best time of each and
// their ratio.

#include "stockwindow.h"
#include "rendertiming.h"

#include "app/mainfrm.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int kPaints = 500;
constexpr int kRounds = 7;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QTemporaryDir dir;
    enterSampleDirectory(dir);

    quillet::TMainFrm ours;
    ours.show();
    QWidget stock;
    buildStockWindow(stock);
    stock.setFont(ours.font());
    stock.show();
    QApplication::processEvents();

    QImage image(ours.size(), QImage::Format_ARGB32_Premultiplied);
    qint64 oursNs = std::numeric_limits<qint64>::max();
    qint64 stockNs = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) { // alternating, so a busy spell hits both
        oursNs = std::min(oursNs, timeRenders(ours, image, kPaints));
        stockNs = std::min(stockNs, timeRenders(stock, image, kPaints));
    }
    std::printf("repainting the whole main window %d times, best of %d rounds\n", kPaints,
                kRounds);
    std::printf("  Quillet        %8.2f ms\n", oursNs / 1e6);
    std::printf("  stock widgets  %8.2f ms\n", stockNs / 1e6);
    std::printf("  ratio %.2fx (target 1.0x)\n", double(oursNs) / double(stockNs));
    return 0;
}

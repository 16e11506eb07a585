// Times repainting the whole main window into an image, against the same layout with the
// same content built from stock Qt widgets (group boxes, tool buttons for the toggles, push
// buttons, a tree for the directories, lists, edits, combo boxes, labels, frames for the
// colour cells), in one run, in the program's style. Both show the same directory. The
// rounds alternate between the two; prints the median time of each and of the rounds' ratios.

#include "stockwindow.h"
#include "rendertiming.h"

#include "app/hintpausestyle.h"
#include "app/mainfrm.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kPaints = 500;
constexpr int kRounds = 15;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quillet::HintPauseStyle::ofApplication();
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
    QList<double> oursMs, stockMs, ratios;
    for (int round = 0; round < kRounds; ++round) { // alternating, so a busy spell hits both
        oursMs.append(timeRenders(ours, image, kPaints) / 1e6);
        stockMs.append(timeRenders(stock, image, kPaints) / 1e6);
        ratios.append(oursMs.last() / stockMs.last());
    }
    std::printf("repainting the whole main window %d times, median of %d alternating rounds\n",
                kPaints, kRounds);
    std::printf("  Quillet        %8.2f ms\n", median(oursMs));
    std::printf("  stock widgets  %8.2f ms\n", median(stockMs));
    printFigure("repaint / stock widgets", ratios, 1.0);
    return 0;
}

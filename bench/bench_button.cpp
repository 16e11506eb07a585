// Times painting a 153 x 27 push button with glyph and caption 10,000 times into an image,
// against a stock QPushButton of the same size, text and icon painted the same way, and the
// push button again into an image of device pixel ratio 2, as on a high-density screen.
// Prints the best time of each over several rounds and their ratio.

#include "controls/win95button.h"
#include "testglyphs.h"
#include "rendertiming.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace quillet;
using quillet::test::arrowPair;

namespace {

constexpr int kPaints = 10000;
constexpr int kRounds = 7;
const QSize kSize(153, 27);
const QString kCaption = QStringLiteral("&Generate HTML-file");

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QImage strip = arrowPair();
    TWin95Button ours;
    ours.resize(kSize);
    ours.setGlyph(strip);
    ours.setCaption(kCaption);

    QPushButton stock;
    stock.resize(kSize);
    stock.setText(kCaption);
    stock.setIcon(QIcon(QPixmap::fromImage(strip.copy(0, 0, 16, 16))));
    stock.setIconSize(QSize(16, 16));

    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QImage dense(kSize * 2, QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(2);
    dense.fill(Qt::white);
    // One paint each first, so glyph images, icon pixmaps and glyph caches exist.
    ours.render(&image);
    stock.render(&image);
    ours.render(&dense);

    qint64 bestOurs = std::numeric_limits<qint64>::max();
    qint64 bestStock = std::numeric_limits<qint64>::max();
    qint64 bestDense = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        bestOurs = std::min(bestOurs, timeRenders(ours, image, kPaints));
        bestStock = std::min(bestStock, timeRenders(stock, image, kPaints));
        bestDense = std::min(bestDense, timeRenders(ours, dense, kPaints));
    }

    std::printf("%d paints of a %dx%d button with glyph and caption, best of %d rounds\n",
                kPaints, kSize.width(), kSize.height(), kRounds);
    std::printf("  TWin95Button: %8.2f ms (%.2f us a paint)\n", bestOurs / 1e6,
                bestOurs / 1e3 / kPaints);
    std::printf("  QPushButton:  %8.2f ms (%.2f us a paint), style %s\n", bestStock / 1e6,
                bestStock / 1e3 / kPaints, qPrintable(QApplication::style()->name()));
    std::printf("  ratio ours / stock: %.2fx\n", double(bestOurs) / double(bestStock));
    std::printf("  TWin95Button at device pixel ratio 2: %8.2f ms (%.2f us a paint)\n",
                bestDense / 1e6, bestDense / 1e3 / kPaints);
    return 0;
}

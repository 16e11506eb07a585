// Times painting a 153 x 27 push button with glyph and caption 10,000 times into an image,
// against a stock QPushButton of the same size, text and icon, both in the classic
// "Windows" style and the window's font, as the program shows them. A third timing paints
// the push button into an image of device pixel ratio 2, as on a high-density screen.
// The rounds alternate between the buttons; the figure is the median of the rounds' ratios.

#include "app/designfonts.h"
#include "controls/win95button.h"
#include "testglyphs.h"
#include "rendertiming.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

using namespace quillet;
using quillet::test::arrowPair;

namespace {

constexpr int kPaints = 10000;
constexpr int kRounds = 15;
const QSize kSize(153, 27);
const QString kCaption = QStringLiteral("&Generate HTML-file");

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setFont(windowFont());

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

    QList<double> oursMs, stockMs, denseMs, ratios;
    for (int round = 0; round < kRounds; ++round) {
        oursMs.append(timeRenders(ours, image, kPaints) / 1e6);
        stockMs.append(timeRenders(stock, image, kPaints) / 1e6);
        denseMs.append(timeRenders(ours, dense, kPaints) / 1e6);
        ratios.append(oursMs.last() / stockMs.last());
    }

    std::printf("%d paints of a %dx%d button with glyph and caption, style %s, font %s %dpx, "
                "median of %d alternating rounds\n",
                kPaints, kSize.width(), kSize.height(), qPrintable(stock.style()->name()),
                qPrintable(stock.font().family()), stock.font().pixelSize(), kRounds);
    const double oursMedian = median(oursMs), stockMedian = median(stockMs);
    std::printf("  TWin95Button: %8.2f ms (%.2f us a paint)\n", oursMedian,
                oursMedian * 1e3 / kPaints);
    std::printf("  QPushButton:  %8.2f ms (%.2f us a paint)\n", stockMedian,
                stockMedian * 1e3 / kPaints);
    const double denseMedian = median(denseMs);
    std::printf("  TWin95Button at device pixel ratio 2: %8.2f ms (%.2f us a paint)\n",
                denseMedian, denseMedian * 1e3 / kPaints);
    printFigure("button paint / stock QPushButton", ratios, 1.0);
    return 0;
}

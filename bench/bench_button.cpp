// Times painting a 153 x 27 push button with glyph and caption 10,000 times into an image,
// against a stock QPushButton of the same size, text and icon painted the same way.
// Prints the best time of each over several rounds and their ratio.

#include "controls/win95button.h"

#include <QApplication>
#include <QElapsedTimer>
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

namespace {

constexpr int kPaints = 10000;
constexpr int kRounds = 7;
const QSize kSize(153, 27);
const QString kCaption = QStringLiteral("&Generate HTML-file");

// Two 16 x 16 images on the transparent olive: a blue V split by a red stroke, and grey.
QImage arrowPair()
{
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(qRgb(0x80, 0x80, 0x00));
    QPainter painter(&strip);
    for (int image = 0; image < 2; ++image) {
        const int left = 16 * image;
        painter.setPen(image == 0 ? QColor(0, 0, 0xFF) : QColor(0x80, 0x80, 0x80));
        painter.drawLine(left + 2, 3, left + 7, 13);
        painter.drawLine(left + 13, 3, left + 8, 13);
        painter.setPen(image == 0 ? QColor(0xFF, 0, 0) : QColor(0x40, 0x40, 0x40));
        painter.drawLine(left + 7, 1, left + 7, 12);
        painter.drawLine(left + 8, 1, left + 8, 12);
    }
    return strip;
}

// Nanoseconds for kPaints renders of the widget into one image.
qint64 timePaints(QWidget &widget, QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPaints; ++i)
        widget.render(&image);
    return timer.nsecsElapsed();
}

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
    // One paint each first, so glyph images, icon pixmaps and glyph caches exist.
    ours.render(&image);
    stock.render(&image);

    qint64 bestOurs = std::numeric_limits<qint64>::max();
    qint64 bestStock = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        bestOurs = std::min(bestOurs, timePaints(ours, image));
        bestStock = std::min(bestStock, timePaints(stock, image));
    }

    std::printf("%d paints of a %dx%d button with glyph and caption, best of %d rounds\n",
                kPaints, kSize.width(), kSize.height(), kRounds);
    std::printf("  TWin95Button: %8.2f ms (%.2f us a paint)\n", bestOurs / 1e6,
                bestOurs / 1e3 / kPaints);
    std::printf("  QPushButton:  %8.2f ms (%.2f us a paint), style %s\n", bestStock / 1e6,
                bestStock / 1e3 / kPaints, qPrintable(QApplication::style()->name()));
    std::printf("  ratio ours / stock: %.2fx\n", double(bestOurs) / double(bestStock));
    return 0;
}

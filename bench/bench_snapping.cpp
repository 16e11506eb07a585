// Times a drag frame on the picture window on screen, moving one rectangle among 1,000 on
// a 6000 x 4000 photo at fit to window, with the grid shown and snapping on against the same
// drag with snapping off, in alternate rounds of the same run. Before timing, prints how
// many pixels of the view each drag changed, and how often the snapping drag was drawn
// snapped, and fails when either painted nothing. Prints the median ratio of the rounds,
// their range, and whether it meets its target.

#include "picture/picturecanvas.h"
#include "picture/snapaid.h"
#include "picturewindowbench.h"
#include "timing.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsLineItem>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace quillet;

namespace {

constexpr QSize kPicture(6000, 4000);
constexpr QSize kWindow(1200, 800);
constexpr int kAreas = 1000;
constexpr int kRounds = 31;
constexpr int kFramesPerRound = 20;

// kAreas rectangles in rows over the picture, each with room around it.
QList<AreaEntry> rectangles()
{
    QList<AreaEntry> entries;
    const int across = 40;
    const int cellWidth = kPicture.width() / across;
    const int cellHeight = kPicture.height() / (kAreas / across);
    for (int i = 0; i < kAreas; ++i) {
        const int left = i % across * cellWidth + 13;
        const int top = i / across * cellHeight + 17;
        AreaEntry entry;
        entry.geometry = AreaGeometry(
            AreaRect{left, top, left + cellWidth / 2 + i % 7, top + cellHeight / 2 + i % 5});
        entries << entry;
    }
    return entries;
}

// Whether a guide line of snapping stands on the canvas.
bool guideShown(PictureCanvas &canvas)
{
    for (QGraphicsItem *item : canvas.scene()->items()) {
        if (qgraphicsitem_cast<QGraphicsLineItem *>(item) && item->isVisible())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the grid and snapping set here stay here
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    PictureWindowBench w;
    w.window.resize(kWindow);
    w.open(writePhoto(dir.path(), kPicture));
    w.canvas().fitToWindow();
    w.document.load(rectangles(), w.document.colors(), w.document.settings(),
                    QStringLiteral("areas"));
    SnapAid &aid = w.canvas().snapAid();
    aid.setSpacing(25);
    aid.grid->setChecked(true);
    QApplication::processEvents();
    // The area dragged: one in the middle of the picture, selected alone.
    const int row = kAreas / 2 + 20;
    w.selection.setCurrentIndex(w.model.index(row), QItemSelectionModel::ClearAndSelect);
    const QRect bounds = pixelBounds(*w.document.at(row).geometry.shape());
    const QPointF from = QRectF(bounds).center();
    QApplication::processEvents();

    const QImage still = w.canvas().viewport()->grab().toImage();
    int snappedFrames = 0;
    for (const bool snapping : {false, true}) {
        aid.snap->setChecked(snapping);
        const QPoint start = w.canvas().mapFromScene(from);
        sendMouse(w.canvas().viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton,
                  Qt::LeftButton);
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            const QPoint at = start + QPoint(20 + frame % 5 * 4, 20 + frame % 3 * 4);
            sendMouse(w.canvas().viewport(), QEvent::MouseMove, at, Qt::NoButton,
                      Qt::LeftButton);
            snappedFrames += snapping && guideShown(w.canvas());
        }
        const QImage dragged = w.canvas().viewport()->grab().toImage();
        const qint64 changed = changedPixels(still, dragged);
        std::printf("drag with snapping %s: %lld pixels of the view changed\n",
                    snapping ? "on" : "off", static_cast<long long>(changed));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w.canvas(), &escape);
        w.mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, {});
        if (changed <= 0) {
            std::printf("  painted nothing\n");
            return 1;
        }
    }
    std::printf("the drag with snapping on was snapped in %d of %d frames\n", snappedFrames,
                kFramesPerRound);
    if (snappedFrames == 0)
        return 1;

    QList<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        aid.snap->setChecked(true);
        const qint64 on = timeDragFrames(w, from, kFramesPerRound);
        aid.snap->setChecked(false);
        const qint64 off = timeDragFrames(w, from, kFramesPerRound);
        ratios << double(on) / double(off);
    }
    printFigure("drag frame among 1,000 areas with snapping on vs off", ratios, 1.2);
    return 0;
}

// Times the picture window on a 6000 x 4000 JPEG, each against its floor in the same run:
// - opening it until the whole picture is painted, against a plain read of the file and one
//   paint of the image at the same zoom, neither side freeing its image while timed;
// - the first painted look at it, the reduced decode, against a plain decode of an eighth
//   of each side and one paint of it at the same zoom;
// - showing it again as F3 twice does, against one paint of the picture already scaled
//   for the view;
// - one frame of dragging an area with 1,000 areas on the picture, against a frame of
//   drawing on the same picture with no areas, at fit-to-window and at 4x.
// Prints the median ratio of the rounds, their range, and whether it meets its target.

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/pictureloader.h"
#include "picture/picturewindow.h"
#include "picturewindowbench.h"
#include "timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize kPicture(6000, 4000);
constexpr int kAreas = 1000;
constexpr int kOpenRounds = 7;
constexpr int kDragRounds = 15;
constexpr int kFramesPerRound = 20;

// The map and the window over it, as the main window will hold them.
using Window = PictureWindowBench;

// When the window showed the picture: its first painted look and the whole picture painted.
struct Opening {
    qint64 firstLookNs = -1;
    qint64 wholeNs = -1;
};

// From the window made to the whole picture painted. The window paints each look at the
// picture as it comes; the time of a look is taken once its paint is done.
Opening timeOpen(const QString &path, std::unique_ptr<Window> &window)
{
    Opening opening;
    QElapsedTimer timer;
    timer.start();
    window = std::make_unique<Window>();
    QWidget *viewport = window->canvas().viewport();
    QObject::connect(window->window.findChild<PictureLoader *>(), &PictureLoader::loaded,
                     viewport, [&](const PictureFile &, bool whole) {
                         viewport->repaint();
                         if (opening.firstLookNs < 0)
                             opening.firstLookNs = timer.nsecsElapsed();
                         if (whole)
                             opening.wholeNs = timer.nsecsElapsed();
                     });
    // As the main window opens it: the picture asked for first, so that it decodes while
    // the window is shown.
    window->window.showPicture(path);
    window->window.show();
    while (opening.wholeNs < 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return opening;
}

// The floor's image and target are made before and freed after the timed part, as the
// window's are.
struct Floor {
    qint64 readAndPaintNs = 0;
    qint64 eighthAndPaintNs = 0;
    qint64 scaledPaintNs = 0;
};

Floor timeFloor(const QString &path, const QSize &viewport, double zoom)
{
    QImage image;
    QImage eighth;
    QImage target(viewport, QImage::Format_RGB32);
    const QRectF shown(QPointF(), QSizeF(kPicture) * zoom);
    Floor floor;
    floor.readAndPaintNs = timeNs([&] {
        image = QImageReader(path).read();
        QPainter painter(&target);
        painter.drawImage(shown, image);
    });
    floor.eighthAndPaintNs = timeNs([&] {
        QImageReader reader(path);
        reader.setScaledSize((kPicture + QSize(7, 7)) / 8);
        eighth = reader.read();
        QPainter painter(&target);
        painter.drawImage(shown, eighth);
    });
    const QPixmap scaled = QPixmap::fromImage(image.scaled(shown.size().toSize()));
    floor.scaledPaintNs = timeNs([&] {
        QPainter painter(&target);
        painter.drawPixmap(0, 0, scaled);
    });
    return floor;
}

// F3 twice: the window hidden and shown again with the same picture, until painted.
qint64 timeShowAgain(const QString &path, Window &window)
{
    return timeNs([&] {
        window.window.hide();
        window.window.showPicture(path);
        window.window.show();
        window.canvas().viewport()->repaint();
    });
}

void benchOpen(const QString &path)
{
    QList<double> wholeRatios, firstLookRatios, againRatios;
    for (int round = 0; round < kOpenRounds; ++round) {
        std::unique_ptr<Window> window;
        const Opening opening = timeOpen(path, window);
        const PictureCanvas &canvas = window->canvas();
        const Floor floor = timeFloor(path, canvas.viewport()->size(), canvas.zoom());
        wholeRatios << double(opening.wholeNs) / double(floor.readAndPaintNs);
        firstLookRatios << double(opening.firstLookNs) / double(floor.eighthAndPaintNs);
        againRatios << double(timeShowAgain(path, *window)) / double(floor.scaledPaintNs);
    }
    printFigure("open to the whole picture painted vs read and paint", wholeRatios, 1.1);
    printFigure("open to the first look painted vs an eighth decoded and painted",
                firstLookRatios, 1.1);
    printFigure("shown again (F3 twice) vs a paint of the picture scaled for the view",
                againRatios, 1.5);
}

void addAreas(MapDocument &document)
{
    for (int i = 0; i < kAreas; ++i) {
        const int left = i % 40 * 24;
        const int top = i / 40 * 38;
        document.addEntry({AreaGeometry({left, top, left + 20, top + 30}), {}, {}});
    }
}

enum class Zoom { FitToWindow, FourTimes };

void benchDrag(const QString &path, const char *name, Zoom zoom)
{
    Window withAreas;
    Window bare;
    addAreas(withAreas.document);
    for (Window *w : {&withAreas, &bare}) {
        w->open(path);
        if (zoom == Zoom::FitToWindow) {
            w->canvas().fitToWindow();
        } else {
            w->canvas().zoomAt(4.0, {});
            w->canvas().centerOn(500, 500);
        }
        QApplication::processEvents();
    }
    // The middle of an area in view at both zooms; without areas the same press draws.
    const AreaRect dragged = *withAreas.document.at(kAreas / 2).geometry.rect();
    const QPointF inside((dragged.left + dragged.right) / 2.0,
                         (dragged.top + dragged.bottom) / 2.0);
    QList<double> ratios;
    for (int round = 0; round < kDragRounds; ++round) {
        const qint64 areas = timeDragFrames(withAreas, inside, kFramesPerRound);
        const qint64 none = timeDragFrames(bare, inside, kFramesPerRound);
        ratios << double(areas) / double(none);
    }
    printFigure(name, ratios, 2.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = writePhoto(dir.path(), kPicture);
    benchOpen(path);
    benchDrag(path, "drag frame with 1,000 areas vs none, fit to window", Zoom::FitToWindow);
    benchDrag(path, "drag frame with 1,000 areas vs none, at 4x", Zoom::FourTimes);
    return 0;
}

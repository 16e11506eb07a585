// Times the picture window on screen with polygons of 50 points on a 6000 x 4000 photo,
// each against a plain widget showing the same (plaincanvas.h) in the same run:
// - one frame of dragging a polygon among 1,000, at fit-to-window and at 4x, against the
//   same drag over the floor's pixmap of the other outlines;
// - a click that selects one of 10,000 polygons until it is painted, against the floor's
//   hit test and repaint of the two polygons whose selection changed;
// - loading a map of 10,000 polygons until it is painted, against the floor drawing the
//   same outlines once.
// Before timing, each prints how many pixels of the view its work changed on both sides,
// and the program fails when either side painted nothing. Prints the median ratio of the
// rounds, their range, and whether it meets its target.

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "picturewindowbench.h"
#include "plaincanvas.h"
#include "timing.h"

#include <QApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtMath>

#include <cstdio>
#include <memory>

using namespace quillet;

namespace {

constexpr QSize kPicture(6000, 4000);
constexpr QSize kWindow(1200, 800);
constexpr int kPoints = 50;
constexpr int kDragAreas = 1000;
constexpr int kClickAreas = 10000;
constexpr int kDragRounds = 15;
constexpr int kFramesPerRound = 20;
constexpr int kClickRounds = 15;
constexpr int kClicksPerRound = 20;
constexpr int kLoadRounds = 9;

bool g_paintedNothing = false;

// Prints what the work changed on the view of each side; nothing changed fails the run.
void reportPainted(const char *what, qint64 window, qint64 floor)
{
    std::printf("%s: %lld pixels of the window's view changed, %lld of the floor's\n", what,
                static_cast<long long>(window), static_cast<long long>(floor));
    if (window <= 0 || floor <= 0) {
        std::printf("  painted nothing\n");
        g_paintedNothing = true;
    }
}

// A star of kPoints points round the centre, reaching radius at its tips and two thirds of
// it between: concave, as hand-drawn outlines are.
QPolygon star(const QPoint &centre, int radius)
{
    QPolygon polygon;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * M_PI * i / kPoints;
        const double reach = i % 2 ? radius * 2.0 / 3 : radius;
        polygon << centre + QPoint(qRound(reach * std::cos(angle)), qRound(reach * std::sin(angle)));
    }
    return polygon;
}

// count stars in a grid over the picture.
QList<QPoint> gridCentres(int count, int *radius)
{
    const int across = qCeil(std::sqrt(count * double(kPicture.width()) / kPicture.height()));
    const int down = (count + across - 1) / across;
    const int cellWidth = kPicture.width() / across;
    const int cellHeight = kPicture.height() / down;
    *radius = std::min(cellWidth, cellHeight) / 2 - 2;
    QList<QPoint> centres;
    for (int i = 0; i < count; ++i)
        centres << QPoint(i % across * cellWidth + cellWidth / 2, i / across * cellHeight + cellHeight / 2);
    return centres;
}

QList<QPolygon> stars(int count)
{
    int radius = 0;
    QList<QPolygon> polygons;
    for (const QPoint &centre : gridCentres(count, &radius))
        polygons << star(centre, radius);
    return polygons;
}

QList<AreaEntry> entriesOf(const QList<QPolygon> &polygons)
{
    QList<AreaEntry> entries;
    entries.reserve(polygons.size());
    for (const QPolygon &polygon : polygons)
        entries << AreaEntry{AreaGeometry(AreaPolygon{QList<QPoint>(polygon.begin(), polygon.end())}), {}, {}};
    return entries;
}

void load(MapDocument &document, const QList<AreaEntry> &entries)
{
    document.load(entries, document.colors(), document.settings(), QStringLiteral("areas"));
}

// The window on screen showing the photo with the polygons, and the floor beside it
// showing the same at the same zoom.
struct Sides {
    PictureWindowBench window;
    std::unique_ptr<PlainCanvas> floor;

    Sides(const QString &path, const QImage &photo, const QList<QPolygon> &polygons,
          const std::optional<QPoint> &fourTimesAt)
    {
        window.window.resize(kWindow);
        window.open(path);
        PictureCanvas &canvas = window.canvas();
        if (fourTimesAt) {
            canvas.zoomAt(4.0, {});
            canvas.centerOn(*fourTimesAt);
        } else {
            canvas.fitToWindow();
        }
        load(window.document, entriesOf(polygons));
        QApplication::processEvents();
        floor = std::make_unique<PlainCanvas>(photo, canvas.viewport()->size(), canvas.zoom(),
                                              canvas.mapToScene(QPoint()));
        floor->setPolygons(polygons);
        floor->show();
        QApplication::processEvents();
    }

    QWidget *view() { return window.canvas().viewport(); }
};

void click(QWidget *surface, const QPoint &at)
{
    sendMouse(surface, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(surface, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
}

// Clicks that select polygons in turn all over the picture, each until painted.
qint64 timeClicks(QWidget *surface, const QList<QPoint> &at, int round)
{
    return timeNs([&] {
        for (int i = 0; i < kClicksPerRound; ++i) {
            const QPoint point = at.at((round * kClicksPerRound + i) * 7919 % at.size());
            untilPainted(*surface, [&] { click(surface, point); });
        }
    });
}

void benchClick(const QString &path, const QImage &photo)
{
    int radius = 0;
    const QList<QPoint> centres = gridCentres(kClickAreas, &radius);
    Sides sides(path, photo, stars(kClickAreas), std::nullopt);
    QList<QPoint> at;
    for (const QPoint &centre : centres)
        at << sides.window.canvas().mapFromScene(pixelMiddle(centre));
    qint64 changed[2];
    QWidget *surfaces[2] = {sides.view(), sides.floor.get()};
    for (int side = 0; side < 2; ++side) {
        const QImage before = surfaces[side]->grab().toImage();
        untilPainted(*surfaces[side], [&] { click(surfaces[side], at.at(centres.size() / 2)); });
        changed[side] = changedPixels(before, surfaces[side]->grab().toImage());
    }
    reportPainted("a click selecting one of 10,000 polygons", changed[0], changed[1]);
    QList<double> ratios;
    for (int round = 0; round < kClickRounds; ++round) {
        const qint64 window = timeClicks(sides.view(), at, round);
        const qint64 floor = timeClicks(sides.floor.get(), at, round);
        ratios << double(window) / double(floor);
    }
    printFigure("click selecting one of 10,000 polygons, until painted, vs the floor's hit test "
                "and repaint of the two changed",
                ratios, 2.0);
}

void benchDrag(const QString &path, const QImage &photo, const char *name, bool fourTimes)
{
    const QList<QPolygon> polygons = stars(kDragAreas);
    const QPoint centre = polygons.at(kDragAreas / 2).boundingRect().center();
    Sides sides(path, photo, polygons, fourTimes ? std::optional(centre) : std::nullopt);
    const QPoint start = sides.window.canvas().mapFromScene(pixelMiddle(centre));
    qint64 changed[2];
    for (int side = 0; side < 2; ++side) {
        QWidget *surface = side ? static_cast<QWidget *>(sides.floor.get()) : sides.view();
        const QImage before = surface->grab().toImage();
        timeDragFrames(surface, start, 1);
        changed[side] = changedPixels(before, surface->grab().toImage());
        if (!side) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&sides.window.canvas(), &escape);
        }
        sendMouse(surface, QEvent::MouseButtonRelease, start, Qt::LeftButton, {});
    }
    reportPainted(name, changed[0], changed[1]);
    QList<double> ratios;
    for (int round = 0; round < kDragRounds; ++round) {
        const qint64 window = timeDragFrames(sides.window, pixelMiddle(centre), kFramesPerRound);
        const qint64 floor = timeDragFrames(sides.floor.get(), start, kFramesPerRound);
        sendMouse(sides.floor.get(), QEvent::MouseButtonRelease, start, Qt::LeftButton, {});
        ratios << double(window) / double(floor);
    }
    printFigure(name, ratios, 1.5);
}

void benchLoad(const QString &path, const QImage &photo)
{
    const QList<QPolygon> polygons = stars(kClickAreas);
    const QList<AreaEntry> entries = entriesOf(polygons);
    Sides sides(path, photo, {}, std::nullopt);
    PlainCanvas &floor = *sides.floor;
    QList<double> ratios;
    for (int round = 0; round < kLoadRounds; ++round) {
        const QImage before[2] = {sides.view()->grab().toImage(), floor.grab().toImage()};
        const qint64 window =
            timeNs([&] { untilPainted(*sides.view(), [&] { load(sides.window.document, entries); }); });
        const qint64 plain = timeNs([&] { untilPainted(floor, [&] { floor.setPolygons(polygons); }); });
        ratios << double(window) / double(plain);
        if (round == 0) {
            std::printf("the floor outlined %d polygons\n", floor.outlined());
            reportPainted("loading a map of 10,000 polygons",
                          changedPixels(before[0], sides.view()->grab().toImage()),
                          changedPixels(before[1], floor.grab().toImage()));
        }
        load(sides.window.document, {});
        floor.setPolygons({});
        QApplication::processEvents();
    }
    printFigure("loading a map of 10,000 polygons, until painted, vs the floor drawing them once",
                ratios, 1.5);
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
    const QImage photo = QImageReader(path).read();
    benchDrag(path, photo, "drag frame of a 50-point polygon among 1,000, fit to window, vs the floor", false);
    benchDrag(path, photo, "drag frame of a 50-point polygon among 1,000, at 4x, vs the floor", true);
    benchClick(path, photo);
    benchLoad(path, photo);
    return g_paintedNothing ? 1 : 0;
}

// Times the picture window with areas of many points on a 6000 x 4000 picture, each against
// its floor in the same run:
// - one frame of dragging a polygon of 50 points with 1,000 such polygons on the picture,
//   against a frame of the same drag with no other areas, at fit-to-window and at 4x;
// - a click that selects one of 10,000 polygons of 50 points, against a click that selects
//   one of 10,000 rectangles in the same places.
// Prints the median ratio of the rounds, their range, and whether it meets its target.

#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "picture/picturecanvas.h"
#include "picture/picturewindow.h"
#include "picturewindowbench.h"
#include "timing.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QtMath>

using namespace quillet;

namespace {

constexpr QSize kPicture(6000, 4000);
constexpr int kPoints = 50;
constexpr int kDragAreas = 1000;
constexpr int kClickAreas = 10000;
constexpr int kDragRounds = 15;
constexpr int kFramesPerRound = 20;
constexpr int kClickRounds = 15;
constexpr int kClicksPerRound = 50;

// The map and the window over it, as the main window holds them, with a picture of the
// size in memory.
struct Window : PictureWindowBench {
    Window()
    {
        QImage picture(kPicture, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        window.canvas().setPicture(std::move(picture), kPicture);
        window.show();
    }
};

// A star of kPoints points round the centre, reaching radius at its tips and two thirds of
// it between: concave, as hand-drawn outlines are.
AreaPolygon star(const QPoint &centre, int radius)
{
    AreaPolygon polygon;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * M_PI * i / kPoints;
        const double reach = i % 2 ? radius * 2.0 / 3 : radius;
        polygon.points << centre + QPoint(qRound(reach * std::cos(angle)),
                                          qRound(reach * std::sin(angle)));
    }
    return polygon;
}

// count areas in a grid over the picture, each a star or its bounding rectangle.
enum class Shape { Star, Rectangle };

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

void addAreas(MapDocument &document, int count, Shape shape)
{
    int radius = 0;
    QList<AreaEntry> entries;
    for (const QPoint &centre : gridCentres(count, &radius)) {
        const AreaShape area = shape == Shape::Star
                                   ? AreaShape(star(centre, radius))
                                   : AreaShape(AreaRect{centre.x() - radius, centre.y() - radius,
                                                        centre.x() + radius, centre.y() + radius});
        entries << AreaEntry{AreaGeometry(area), {}, {}};
    }
    document.load(entries, document.colors(), document.settings(), QStringLiteral("areas"));
}

enum class Zoom { FitToWindow, FourTimes };

void benchDrag(const char *name, Zoom zoom)
{
    Window crowded;
    Window alone;
    addAreas(crowded.document, kDragAreas, Shape::Star);
    const int dragged = kDragAreas / 2;
    alone.document.addEntry(crowded.document.at(dragged));
    const QPoint centre = pixelBounds(*crowded.document.at(dragged).geometry.shape()).center();
    for (Window *w : {&crowded, &alone}) {
        if (zoom == Zoom::FitToWindow) {
            w->canvas().fitToWindow();
        } else {
            w->canvas().zoomAt(4.0, {});
            w->canvas().centerOn(centre);
        }
        QApplication::processEvents();
    }
    QList<double> ratios;
    for (int round = 0; round < kDragRounds; ++round) {
        const qint64 many = timeDragFrames(crowded, centre, kFramesPerRound);
        const qint64 one = timeDragFrames(alone, centre, kFramesPerRound);
        ratios << double(many) / double(one);
    }
    printFigure(name, ratios, 2.0);
}

// Clicks that select areas in turn all over the picture.
qint64 timeClicks(Window &w, const QList<QPoint> &centres)
{
    return timeNs([&] {
        for (int i = 0; i < kClicksPerRound; ++i) {
            const QPoint at = w.canvas().mapFromScene(centres.at(i * 7919 % centres.size()));
            w.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            w.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        }
    });
}

void benchClick()
{
    Window polygons;
    Window rectangles;
    addAreas(polygons.document, kClickAreas, Shape::Star);
    addAreas(rectangles.document, kClickAreas, Shape::Rectangle);
    int radius = 0;
    const QList<QPoint> centres = gridCentres(kClickAreas, &radius);
    for (Window *w : {&polygons, &rectangles}) {
        w->canvas().fitToWindow();
        QApplication::processEvents();
    }
    QList<double> ratios;
    for (int round = 0; round < kClickRounds; ++round) {
        const qint64 polygon = timeClicks(polygons, centres);
        const qint64 rectangle = timeClicks(rectangles, centres);
        ratios << double(polygon) / double(rectangle);
    }
    printFigure("click among 10,000 polygons of 50 points vs 10,000 rectangles", ratios, 2.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchDrag("drag frame of a 50-point polygon among 1,000 vs alone, fit to window",
              Zoom::FitToWindow);
    benchDrag("drag frame of a 50-point polygon among 1,000 vs alone, at 4x", Zoom::FourTimes);
    benchClick();
    return 0;
}

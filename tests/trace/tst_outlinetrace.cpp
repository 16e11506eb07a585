/*
 * Tests traceOutline on small pictures drawn in memory, comparing its outline with a region the
 * test works out for itself. The row data pairs a picture and a seed with two tolerances and a
 * limit on corners. For each row regionOf flood-fills from the seed, and the outline is then
 * checked both ways: the region's pixels against the outline, and points along the outline against
 * the region's edge. Two further tests cover a hole and input that must give an empty result.
 */
#include "trace/outlinetrace.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygon>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace quillet;

namespace {

// The two colours differ by 210, 150 and 70 in red, green and blue. Even when noise moves both by
// 15 towards each other, blue stays 40 apart, so a tolerance of 20 never joins them.
const QColor kBackground(240, 240, 230);
const QColor kInk(30, 90, 160);

QImage blankPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kBackground);
    return picture;
}

QImage squarePicture()
{
    // The square covers x 8 to 19 and y 6 to 15, clear of every border, so the background around
    // it is one connected region.
    QImage picture = blankPicture(30, 30);
    QPainter(&picture).fillRect(QRect(8, 6, 12, 10), kInk);
    return picture;
}

QImage discPicture()
{
    QImage picture = blankPicture(41, 41);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            if (std::hypot(x - 20, y - 20) <= 14)
                picture.setPixelColor(x, y, kInk);
    return picture;
}

QImage lPicture()
{
    QImage picture = blankPicture(30, 30);
    QPainter painter(&picture);
    // The bars overlap and both end at y 24, so their union has exactly six corners.
    painter.fillRect(QRect(5, 5, 6, 20), kInk);
    painter.fillRect(QRect(5, 19, 18, 6), kInk);
    return picture;
}

QImage holedPicture()
{
    QImage picture = blankPicture(40, 40);
    QPainter painter(&picture);
    painter.fillRect(QRect(5, 5, 30, 30), kInk);
    painter.fillRect(QRect(15, 15, 10, 10), kBackground);
    return picture;
}

QImage edgePicture()
{
    // The ink reaches the left, top and bottom borders, so three of its sides have no background
    // pixel beyond them.
    QImage picture = blankPicture(30, 20);
    QPainter(&picture).fillRect(QRect(0, 0, 12, 20), kInk);
    return picture;
}

// Every channel of the square and of the background varies by up to 15, inside the
// tolerance of 20 the rows use, while the two colours lie far apart.
QImage noisyPicture()
{
    QImage picture = squarePicture();
    // The fixed seed gives the same noise on every run. The upper bound of bounded is exclusive,
    // so the offsets run from -15 to 15.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            auto vary = [&](int v) { return std::clamp(v + random.bounded(-15, 16), 0, 255); };
            picture.setPixelColor(x, y, QColor(vary(c.red()), vary(c.green()), vary(c.blue())));
        }
    }
    return picture;
}

// The region as the test sees it: a breadth-first walk over side-by-side neighbours whose
// channels each lie within tolerance of the seed's.
struct Region {
    QRect rect;
    QList<bool> pixels;

    bool contains(QPoint p) const
    {
        // The rect test comes first because it guards the index. It also makes a point beyond the
        // picture count as outside the region, which callers rely on when they look at the
        // neighbours of border pixels.
        return rect.contains(p) && pixels[p.y() * rect.width() + p.x()];
    }
    void add(QPoint p) { pixels[p.y() * rect.width() + p.x()] = true; }
};

// The seed must lie inside the picture, since its colour is read and its pixel marked before any
// bounds check.
Region regionOf(const QImage &picture, QPoint seed, int tolerance)
{
    Region region{picture.rect(), QList<bool>(picture.width() * picture.height(), false)};
    const QColor s = picture.pixelColor(seed);
    // Compares with the seed and not with the previous pixel, so a slow gradient cannot carry the
    // region away from the seed's colour.
    auto near = [&](QPoint p) {
        const QColor c = picture.pixelColor(p);
        return std::abs(c.red() - s.red()) <= tolerance
            && std::abs(c.green() - s.green()) <= tolerance
            && std::abs(c.blue() - s.blue()) <= tolerance;
    };
    QList<QPoint> queue{seed};
    region.add(seed);
    while (!queue.isEmpty()) {
        const QPoint p = queue.takeLast();
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (picture.rect().contains(q) && !region.contains(q) && near(q)) {
                // Marked when queued, not when taken out, so no pixel enters the queue twice. The
                // order of visits does not change the resulting set.
                region.add(q);
                queue.append(q);
            }
        }
    }
    return region;
}

double distanceToOutline(const QPolygon &outline, QPointF p)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % outline.size()];
        const QPointF ab = b - a;
        const double length = QPointF::dotProduct(ab, ab);
        // length is the squared length of the side, and t the place of p's projection along it,
        // held to the side's ends. For a side from 0,0 to 10,0 and p at 13,4, t is 130 / 100,
        // clamped to 1, and the distance is 5. A side of zero length would divide by zero, so it
        // is measured from its single point.
        const double t = length == 0
            ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
        best = std::min(best, QLineF(p, a + t * ab).length());
    }
    return best;
}

} // namespace

class TestOutlineTrace : public QObject {
    Q_OBJECT

private slots:
    void followsTheOutline_data();
    void followsTheOutline();
    void holesAreLeftIn();
    void nothingOutsideThePicture();
};

void TestOutlineTrace::followsTheOutline_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<int>("colourTolerance");
    QTest::addColumn<double>("simplifyTolerance");
    QTest::addColumn<int>("maxPoints");

    QTest::newRow("square") << squarePicture() << QPoint(12, 10) << 0 << 1.0 << 4;
    // The square is a hole in this region, so the outline should be the picture's own four
    // corners.
    QTest::newRow("square, background") << squarePicture() << QPoint(1, 1) << 0 << 1.0 << 4;
    // A polygon within 1 pixel of a circle of radius 14 needs at least 9 corners.
    QTest::newRow("disc") << discPicture() << QPoint(20, 20) << 0 << 1.0 << 18;
    QTest::newRow("disc, loose") << discPicture() << QPoint(20, 20) << 0 << 3.0 << 8;
    QTest::newRow("L") << lPicture() << QPoint(7, 10) << 0 << 1.0 << 6;
    QTest::newRow("holed") << holedPicture() << QPoint(7, 7) << 0 << 1.0 << 4;
    QTest::newRow("at the edge") << edgePicture() << QPoint(3, 3) << 0 << 1.0 << 4;
    QTest::newRow("noise") << noisyPicture() << QPoint(12, 10) << 20 << 1.0 << 4;
}

// Every pixel of the region lies inside the outline or within a pixel of it (or of the
// simplification, when that is looser), every part of
// the outline within the simplification (and a pixel) of the region's edge, and the outline
// has no more corners than that simplification needs.
void TestOutlineTrace::followsTheOutline()
{
    QFETCH(QImage, picture);
    QFETCH(QPoint, seed);
    QFETCH(int, colourTolerance);
    QFETCH(double, simplifyTolerance);
    QFETCH(int, maxPoints);

    const QList<QPoint> points = traceOutline(picture, seed, colourTolerance, simplifyTolerance);
    QVERIFY2(points.size() >= 3, qPrintable(QString::number(points.size())));
    QVERIFY2(points.size() <= maxPoints, qPrintable(QString::number(points.size())));
    const QPolygon outline(points);

    const Region region = regionOf(picture, seed, colourTolerance);
    QList<QPoint> edge;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p(x, y);
            if (!region.contains(p))
                continue;
            // Corners are pixel positions, so a region pixel can lie on the outline itself, where
            // containsPoint may say no; its distance of 0 still passes.
            QVERIFY2(outline.containsPoint(p, Qt::OddEvenFill)
                         || distanceToOutline(outline, p) <= std::max(1.0, simplifyTolerance),
                     qPrintable(QStringLiteral("pixel %1,%2 is left out").arg(x).arg(y)));
            // Pixels beside a hole or the picture's border count as edge too.
            const bool onEdge = !region.contains(p + QPoint(1, 0))
                || !region.contains(p - QPoint(1, 0)) || !region.contains(p + QPoint(0, 1))
                || !region.contains(p - QPoint(0, 1));
            if (onEdge)
                edge.append(p);
        }
    }

    for (int i = 0; i < outline.size(); ++i) {
        const QLineF side(outline[i], outline[(i + 1) % outline.size()]);
        // Samples lie at most a quarter pixel apart: a side 11 long gets 44 steps. At least one
        // step keeps the division below valid.
        const int steps = std::max(1, int(std::ceil(side.length() * 4)));
        for (int s = 0; s <= steps; ++s) {
            const QPointF p = side.pointAt(double(s) / steps);
            double nearest = std::numeric_limits<double>::max();
            for (const QPoint &e : edge)
                nearest = std::min(nearest, QLineF(p, e).length());
            QVERIFY2(nearest <= simplifyTolerance + 1.0,
                     qPrintable(QStringLiteral("%1,%2 is %3 from the edge")
                                    .arg(p.x()).arg(p.y()).arg(nearest)));
        }
    }
}

// The outline is the region's outer one: the hole's pixels fall inside it.
void TestOutlineTrace::holesAreLeftIn()
{
    const QPolygon outline(traceOutline(holedPicture(), QPoint(7, 7), 0, 1.0));
    QVERIFY(outline.containsPoint(QPoint(20, 20), Qt::OddEvenFill));
    // Ink 30 wide from 5 ends at pixel 34, so the outline runs through the outermost pixels and
    // not along their far borders at 35.
    QCOMPARE(outline.boundingRect(), QRect(QPoint(5, 5), QPoint(34, 34)));
}

void TestOutlineTrace::nothingOutsideThePicture()
{
    QVERIFY(traceOutline(squarePicture(), QPoint(-1, 3), 0, 1.0).isEmpty());
    // Row 30 is the first one below a picture 30 high.
    QVERIFY(traceOutline(squarePicture(), QPoint(3, 30), 0, 1.0).isEmpty());
    QVERIFY(traceOutline(QImage(), QPoint(0, 0), 0, 1.0).isEmpty());
}

QTEST_GUILESS_MAIN(TestOutlineTrace)
#include "tst_outlinetrace.moc"

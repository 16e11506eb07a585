/*
 * Drives a whole picture window through its fixture to check decoding, reuse, status text and
 * zooming. Files are written to the fixture's folder and shown with showPictureAndWait; the
 * results are read from the canvas, the status text and the signals of the window's PictureLoader.
 * Sizes and positions are compared in the file's own pixels, whatever size was decoded or zoom is
 * set. Each test builds a fresh fixture, so neither zoom nor kept pictures carry over.
 */
#include "windowfixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace quillet;

// What the window shows of the files it is given, and how it zooms and marks a picture
// larger than the page's coordinates.
class TestPictureReading : public QObject {
    Q_OBJECT
private slots:
    void hugeJpegIsDecodedSmallerAndCountsInItsOwnPixels();
    void aPictureShownAgainIsNotDecodedAgainUntilItsFileChanges();
    void aLargeJpegShowsAReducedLookFirstAndTheWholeInItsPlace();
    void noPictureSaysSo();

    void partBeyond999IsShadedAndSaysSo();

    void ctrlWheelKeepsThePointersPicturePoint_data();
    void ctrlWheelKeepsThePointersPicturePoint();
};

// An ignored message is also an expected one: Qt Test fails the test if the decoder's warning does
// not come, so the pattern must be set before the file is shown.
void TestPictureReading::hugeJpegIsDecodedSmallerAndCountsInItsOwnPixels()
{
    // The data is that of a small picture; the decoder fills the rest.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"premature end"_qs,
                                                          QRegularExpression::CaseInsensitiveOption));
    WindowFixture f;
    QVERIFY(f.showPictureAndWait(
        writeFile(f.dir.path(), u"huge.jpg"_qs, jpegClaiming({20000, 20000}))));
    QVERIFY(f.canvas().isVisible());
    QCOMPARE(f.canvas().pictureSize(), QSize(20000, 20000));
    QCOMPARE(f.canvas().sceneRect(), QRectF(0, 0, 20000, 20000));
    QVERIFY2(f.statusText().contains(u"20000 x 20000 pixels"_qs), qPrintable(f.statusText()));
}

void TestPictureReading::aPictureShownAgainIsNotDecodedAgainUntilItsFileChanges()
{
    WindowFixture f;
    const QString first = f.dir.filePath(u"map.png"_qs);
    const QString second = writePicture(f.dir.path(), u"second.png"_qs, {300, 200}, Qt::blue);
    // The spy is attached after the fixture has shown map.png, so that first decoding is not
    // counted.
    QSignalSpy decoding(f.window.findChild<PictureLoader *>(), &PictureLoader::decoding);
    f.canvas().zoomAt(2.0, {});
    QVERIFY(f.showPictureAndWait(first));
    QCOMPARE(f.canvas().zoom(), 2.0); // the picture shown stays as it is
    QVERIFY(f.showPictureAndWait(second));
    QVERIFY(f.showPictureAndWait(first));
    QVERIFY(f.showPictureAndWait(second));
    // Of the four requests only the first for second.png decodes: map.png was already shown, and
    // the last two are answered from pictures kept earlier.
    QCOMPARE(decoding.count(), 1);
    QCOMPARE(f.canvas().pictureSize(), QSize(300, 200));

    // Saved again by another program, the picture is read anew.
    writePicture(f.dir.path(), u"map.png"_qs, {120, 80}, Qt::green);
    // The same path now holds a file of 120 x 80, so the kept picture must not be used and the
    // count rises to 2.
    QVERIFY(f.showPictureAndWait(first));
    QCOMPARE(decoding.count(), 2);
    QCOMPARE(f.canvas().pictureSize(), QSize(120, 80));
}

// The loader emits loaded twice for this file, first with whole false and then true. The first
// image is an eighth of each side, 3000 / 8 = 375 and 2000 / 8 = 250. The canvas must count 3000 x
// 2000 in the end and keep the zoom of 0.5 set between the two.
void TestPictureReading::aLargeJpegShowsAReducedLookFirstAndTheWholeInItsPlace()
{
    WindowFixture f;
    const QString path =
        writePicture(f.dir.path(), u"large.jpg"_qs, {3000, 2000}, Qt::darkCyan, "JPEG");
    PictureLoader *loader = f.window.findChild<PictureLoader *>();
    QList<QSize> decoded;
    // Zoomed while the reduced look is shown, as a user may; the whole picture keeps it.
    connect(loader, &PictureLoader::loaded, &f.window,
            [&](const PictureFile &picture, bool whole) {
                decoded << picture.image.size();
                if (!whole)
                    f.canvas().zoomAt(0.5, {});
            });
    QVERIFY(f.showPictureAndWait(path));
    QCOMPARE(decoded, (QList<QSize>{{375, 250}, {3000, 2000}}));
    QCOMPARE(f.canvas().pictureSize(), QSize(3000, 2000));
    QCOMPARE(f.canvas().zoom(), 0.5);
    QVERIFY(f.canvas().isVisible());
}

// An empty path clears the window: the label says so, and the title keeps its form with nothing
// where the name would be.
void TestPictureReading::noPictureSaysSo()
{
    WindowFixture f;
    f.window.showPicture({});
    QCOMPARE(f.window.findChild<QLabel *>(u"pictureMessage"_qs)->text(), u"No picture"_qs);
    QCOMPARE(f.window.windowTitle(), u"Picture - [*]"_qs);
}

// On a white picture 1200 wide, column 900 lies within the page's range and 1100 past 999.
// Scrolling right brings both into view at actual size. White has a grey value of 255, so one
// below 160 at the far point can only come from the shading.
void TestPictureReading::partBeyond999IsShadedAndSaysSo()
{
    WindowFixture f({1200, 300}, Qt::white);
    f.canvas().showActualSize();
    f.canvas().horizontalScrollBar()->setValue(800);
    const QPoint inside = f.viewOfPixel(900, 150);
    const QPoint beyond = f.viewOfPixel(1100, 150);
    const QImage shown = f.viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::white));
    QVERIFY(qGray(shown.pixel(beyond)) < 160);

    f.moveTo(inside);
    QVERIFY2(f.statusText().contains(u"900, 150"_qs), qPrintable(f.statusText()));
    // The note must be absent inside the range, not merely present beyond it.
    QVERIFY(!f.statusText().contains(u"999"_qs));
    f.moveTo(beyond);
    QVERIFY2(f.statusText().contains(u"1100, 150: past the page's 999"_qs),
             qPrintable(f.statusText()));
}

// A wheel value of 120 is one notch of a common mouse and moves the zoom by one step, from 1 to
// 1.5 or 2/3. The points off the middle matter most: zooming about the view's centre would pass
// the first row and fail the other two.
void TestPictureReading::ctrlWheelKeepsThePointersPicturePoint_data()
{
    QTest::addColumn<QPointF>("picturePoint");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<double>("zoom");

    QTest::newRow("zooming in at the middle") << QPointF(800, 600) << 120 << 1.5;
    QTest::newRow("zooming in off to the top left") << QPointF(650, 500) << 120 << 1.5;
    QTest::newRow("zooming out off to the bottom right") << QPointF(950, 700) << -120 << 2.0 / 3;
}

void TestPictureReading::ctrlWheelKeepsThePointersPicturePoint()
{
    QFETCH(QPointF, picturePoint);
    QFETCH(int, wheel);
    QFETCH(double, zoom);
    WindowFixture f({1600, 1200});
    f.canvas().showActualSize();
    f.canvas().centerOn(800, 600);
    const QPoint at = f.viewOf(picturePoint);
    // A point outside the viewport would make the wheel event meaningless, so the set-up is
    // checked first.
    QVERIFY(f.viewport()->rect().contains(at));
    QWheelEvent event(at, f.viewport()->mapToGlobal(at), {}, {0, wheel}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.viewport(), &event);
    QCOMPARE(f.canvas().zoom(), zoom);
    // Asks which picture point now lies under the unmoved pointer. One view pixel is 1 / zoom
    // picture pixels, so the tolerance is about 0.67 at 1.5 and 1.5 at 2/3.
    const QPointF after = f.canvas().mapToScene(at);
    // The view moves in whole pixels, so the point may stand up to one view pixel off.
    QVERIFY2(std::abs(after.x() - picturePoint.x()) <= 1 / zoom
                 && std::abs(after.y() - picturePoint.y()) <= 1 / zoom,
             qPrintable(u"%1, %2"_qs.arg(after.x()).arg(after.y())));
}

QTEST_MAIN(TestPictureReading)
#include "tst_picturereading.moc"

/*
 * Checks visibleColours in two ways: against a table of small hand-made scenes, and against a
 * plain pixel painter on generated ones. Both pass it boxes that carry a colour index, plus the
 * number of colours, and expect one bool for each colour, true when at least one of its pixels
 * stays on top. The lower colour index lies on top whatever the order of the list, and the right
 * and bottom edges belong to the box.
 */
#include "mapcheck/visibility.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace quillet;

Q_DECLARE_METATYPE(QList<quillet::ColourBox>)

class TestVisibility : public QObject {
    Q_OBJECT
private slots:
    void visible_data();
    void visible();
    void randomBoxesAgreeWithPainting();
};

void TestVisibility::visible_data()
{
    QTest::addColumn<QList<ColourBox>>("boxes");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QList<bool>>("shown");

    QTest::newRow("no boxes show nothing") << QList<ColourBox>{} << 2 << QList<bool>{false, false};
    QTest::newRow("a box over a box of its own size hides it")
        << QList<ColourBox>{{0, 0, 9, 9, 1}, {0, 0, 9, 9, 0}} << 2 << QList<bool>{true, false};
    QTest::newRow("a box one pixel wider shows in that column")
        << QList<ColourBox>{{0, 0, 10, 9, 1}, {0, 0, 9, 9, 0}} << 2 << QList<bool>{true, true};
    QTest::newRow("a box one row taller shows in that row")
        << QList<ColourBox>{{0, 0, 9, 10, 1}, {0, 0, 9, 9, 0}} << 2 << QList<bool>{true, true};
    // Columns 2 to 4 of the third box lie under colour 0 and columns 5 to 7 under colour 1;
    // neither box hides it alone.
    QTest::newRow("two boxes together hide a third")
        << QList<ColourBox>{{0, 0, 4, 9, 0}, {5, 0, 9, 9, 1}, {2, 2, 7, 7, 2}} << 3
        << QList<bool>{true, true, false};
    // Colour 1 loses its box in row 0 to colour 0 but keeps the one in row 1, and one showing box
    // is enough.
    QTest::newRow("a colour made of boxes that each show under another")
        << QList<ColourBox>{{0, 0, 9, 0, 0}, {0, 0, 9, 0, 1}, {0, 1, 9, 1, 1}} << 2
        << QList<bool>{true, true};
    QTest::newRow("a hidden box does not hide what it lies over")
        << QList<ColourBox>{{0, 0, 9, 9, 0}, {2, 2, 3, 3, 1}, {2, 2, 4, 4, 2}} << 3
        << QList<bool>{true, false, false};
}

void TestVisibility::visible()
{
    QFETCH(QList<ColourBox>, boxes);
    QFETCH(int, colours);
    QFETCH(QList<bool>, shown);
    QCOMPARE(visibleColours(boxes, colours), shown);
}

// Many small scenes of overlapping boxes, each against painting it pixel by pixel.
void TestVisibility::randomBoxesAgreeWithPainting()
{
    // The fixed seed gives the same scenes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int scene = 0; scene < 300; ++scene) {
        const int colours = 1 + int(random.bounded(12));
        QList<ColourBox> boxes;
        for (int colour = 0; colour < colours; ++colour) {
            // Counting down from 0, 1 or 2 to 0 gives each colour one to three boxes, never none.
            for (int part = int(random.bounded(3)); part >= 0; --part) {
                // A box starts at 15 at the latest and reaches at most 7 further, so 22 is the
                // last pixel used and the grid of 24 holds it.
                const int left = int(random.bounded(16));
                const int top = int(random.bounded(16));
                boxes << ColourBox{left, top, left + int(random.bounded(8)),
                                   top + int(random.bounded(8)), colour};
            }
        }
        // The value colours marks an unpainted pixel: it is above every index, so std::min lets
        // any box replace it.
        std::vector<int> pixels(24 * 24, colours);
        for (const ColourBox &box : boxes)
            for (int y = box.top; y <= box.bottom; ++y)
                for (int x = box.left; x <= box.right; ++x)
                    pixels[std::size_t(y * 24 + x)] = std::min(pixels[std::size_t(y * 24 + x)], box.colour);
        QList<bool> painted(colours, false);
        for (int pixel : pixels)
            if (pixel < colours)
                painted[pixel] = true;
        QCOMPARE(visibleColours(boxes, colours), painted);
    }
}

QTEST_APPLESS_MAIN(TestVisibility)
#include "tst_visibility.moc"

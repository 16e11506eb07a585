#include "colours/colorgrid.h"

#include "pixels.h"
#include "testwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <array>

using namespace quillet;
using namespace quillet::test;

namespace {

// Pinned system colours, none of them a grid colour, so a pixel tells what painted it.
constexpr QRgb kFace = qRgb(0xD4, 0xD0, 0xC8);
constexpr QRgb kShadow = qRgb(0x6A, 0x6A, 0x6A);
constexpr QRgb kHighlight = qRgb(0xF4, 0xF4, 0xF4);

// The cells' colours in index order, as red, green and blue.
constexpr std::array<QRgb, 16> kCells = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
    qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
    qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80),
    qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF),
    qRgb(0xFF, 0xFF, 0xFF),
};

QPoint cellCentre(int cell)
{
    return QPoint(19 * (cell % 8) + 9, 24 * (cell / 8) + 12);
}

// The grid as it should look: each 19 x 24 cell a one-pixel gap in the face colour, a
// sunken rim (shadow top and left, highlight bottom and right) and 15 x 20 pixels of its
// colour; the foreground cell's colour carries "FG" in the mark colour, centred.
QImage expectedGrid(int foreground, QRgb mark, const QFont &font)
{
    QImage image(152, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < 16; ++i) {
        const int x = 19 * (i % 8), y = 24 * (i / 8);
        painter.fillRect(x, y, 19, 24, QColor(kFace));
        painter.fillRect(x + 1, y + 1, 17, 1, QColor(kShadow));
        painter.fillRect(x + 1, y + 1, 1, 22, QColor(kShadow));
        painter.fillRect(x + 1, y + 22, 17, 1, QColor(kHighlight));
        painter.fillRect(x + 17, y + 1, 1, 22, QColor(kHighlight));
        painter.fillRect(x + 2, y + 2, 15, 20, QColor(kCells[size_t(i)]));
    }
    const QRect inside(19 * (foreground % 8) + 2, 24 * (foreground / 8) + 2, 15, 20);
    painter.setClipRect(inside);
    painter.setFont(font);
    painter.setPen(QColor(mark));
    painter.drawText(inside, Qt::AlignCenter, QStringLiteral("FG"));
    return image;
}

// A shown window holding an edit, the grid and a second edit, in this order; it writes
// down the foreground cell at each change the grid raises.
struct Fixture : TestWindow {
    QLineEdit *before = new QLineEdit(window.get());
    TColorGrid *grid = new TColorGrid(window.get());
    QLineEdit *after = new QLineEdit(window.get());
    QList<int> changes;

    Fixture()
    {
        window->resize(200, 120);
        before->setGeometry(0, 0, 100, 20);
        grid->move(8, 30);
        after->setGeometry(0, 90, 100, 20);
        QObject::connect(grid, &TColorGrid::changed,
                         [this] { changes << grid->foregroundIndex(); });
        window->show();
    }

    QPoint at(int cell) { return grid->mapTo(window.get(), cellCentre(cell)); }
};

} // namespace

class TestColorGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paintsCellsAndMark_data();
    void paintsCellsAndMark();
    void press_data();
    void press();
    void markMovesOnScreenAtOnce();
    void dragPicksEachCellReached();
    void dragWithoutTheLeftButtonPicksNothing();
    void neverTakesTheFocus();
};

void TestColorGrid::initTestCase()
{
    QPalette palette;
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Light, kHighlight);
    QApplication::setPalette(palette);
}

void TestColorGrid::paintsCellsAndMark_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<QRgb>("mark");

    QTest::newRow("at start the black cell carries a white mark")
        << -1 << 0 << qRgb(0xFF, 0xFF, 0xFF);
    QTest::newRow("after a press on red the red cell carries a white mark")
        << 9 << 9 << qRgb(0xFF, 0xFF, 0xFF);
    QTest::newRow("after a press on white the white cell carries a black mark")
        << 15 << 15 << qRgb(0, 0, 0);
    QTest::newRow("after a press on lime the lime cell carries a black mark")
        << 10 << 10 << qRgb(0, 0, 0);
}

void TestColorGrid::paintsCellsAndMark()
{
    QFETCH(int, pressed);
    QFETCH(int, foreground);
    QFETCH(QRgb, mark);

    TColorGrid grid;
    QCOMPARE(grid.size(), QSize(152, 48));
    if (pressed >= 0)
        QTest::mousePress(&grid, Qt::LeftButton, {}, cellCentre(pressed));
    QUILLET_COMPARE_IMAGE(renderWidget(&grid), expectedGrid(foreground, mark, grid.font()),
                          QString::fromLatin1(QTest::currentDataTag()));
}

void TestColorGrid::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QList<int>>("changes");

    QTest::newRow("a left press on red makes it the foreground cell")
        << Qt::LeftButton << cellCentre(9) << QList<int>{9};
    QTest::newRow("a left press on the last pixel of a cell picks that cell")
        << Qt::LeftButton << QPoint(37, 47) << QList<int>{9};
    QTest::newRow("a left press on the first pixel of the last cell picks it")
        << Qt::LeftButton << QPoint(133, 24) << QList<int>{15};
    QTest::newRow("a left press on the current foreground cell raises nothing")
        << Qt::LeftButton << cellCentre(0) << QList<int>{};
    QTest::newRow("a right press changes nothing")
        << Qt::RightButton << cellCentre(9) << QList<int>{};
    QTest::newRow("a middle press changes nothing")
        << Qt::MiddleButton << cellCentre(9) << QList<int>{};
}

void TestColorGrid::press()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, point);
    QFETCH(QList<int>, changes);

    Fixture f;
    QVERIFY(f.showExposed());
    const QPoint at = f.grid->mapTo(f.window.get(), point);
    QTest::mousePress(f.handle(), button, {}, at);
    QTest::mouseRelease(f.handle(), button, {}, at);
    QCOMPARE(f.changes, changes);
    QCOMPARE(f.grid->foregroundIndex(), changes.isEmpty() ? 0 : changes.last());
}

void TestColorGrid::markMovesOnScreenAtOnce()
{
    Fixture f;
    QVERIFY(f.showExposed());
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(9));
    QCoreApplication::processEvents();
    const QImage screen = f.onScreen().copy(f.grid->geometry());
    QUILLET_COMPARE_IMAGE(screen, expectedGrid(9, qRgb(0xFF, 0xFF, 0xFF), f.grid->font()),
                          QStringLiteral("grid on screen"));
}

void TestColorGrid::dragPicksEachCellReached()
{
    Fixture f;
    QVERIFY(f.showExposed());
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.at(3));
    QTest::mouseMove(f.handle(), f.at(4));
    QTest::mouseMove(f.handle(), f.at(4) + QPoint(3, 3)); // still on cell 4
    QTest::mouseMove(f.handle(), f.at(12));
    QTest::mouseMove(f.handle(), f.at(13));
    QTest::mouseMove(f.handle(), f.at(5));
    QTest::mouseMove(f.handle(), QPoint(190, 40)); // off the grid
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, QPoint(190, 40));
    QCOMPARE(f.changes, (QList<int>{3, 4, 12, 13, 5}));
    QCOMPARE(f.grid->foregroundIndex(), 5);

    // The released button picks no more.
    QTest::mouseMove(f.handle(), f.at(6));
    QCOMPARE(f.grid->foregroundIndex(), 5);
}

void TestColorGrid::dragWithoutTheLeftButtonPicksNothing()
{
    Fixture f;
    QVERIFY(f.showExposed());
    QTest::mousePress(f.handle(), Qt::RightButton, {}, f.at(1));
    QTest::mouseMove(f.handle(), f.at(2));
    QTest::mouseMove(f.handle(), f.at(10));
    QTest::mouseRelease(f.handle(), Qt::RightButton, {}, f.at(10));
    QCOMPARE(f.changes, QList<int>{});
    QCOMPARE(f.grid->foregroundIndex(), 0);
}

void TestColorGrid::neverTakesTheFocus()
{
    Fixture f;
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.before->setFocus();

    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(9));
    QCOMPARE(f.grid->foregroundIndex(), 9);
    QCOMPARE(QApplication::focusWidget(), f.before);

    // Tab passes over the grid from the first edit to the second.
    QTest::keyClick(f.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.after);
}

QTEST_MAIN(TestColorGrid)
#include "tst_colorgrid.moc"

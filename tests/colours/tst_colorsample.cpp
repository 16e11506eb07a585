#include "colours/rolelabel.h"
#include "colours/shape.h"

#include "pixels.h"
#include "testwindow.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kRed = qRgb(0xFF, 0, 0);
constexpr QRgb kNavy = qRgb(0, 0, 0x80);

QString groundAndInk(QRgb ground, QRgb ink)
{
    return QStringLiteral("%1 ground, %2 ink").arg(hex(ground), hex(ink));
}

// How a label's rectangle looks: groundAndInk of the colour most of its pixels have and of
// the one other colour the rest have; with any other number of colours, all of them.
QString describeLabel(const QImage &image, const QRect &label)
{
    QMap<QRgb, int> counts;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    if (counts.size() == 2) {
        const QRgb first = counts.firstKey(), last = counts.lastKey();
        return counts.first() > counts.last() ? groundAndInk(first, last)
                                              : groundAndInk(last, first);
    }
    QStringList colors;
    for (QRgb rgb : counts.keys())
        colors << hex(rgb);
    return colors.join(u' ');
}

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("left");
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    default: return QStringLiteral("other");
    }
}

// The background sample of the main window in small: a shape with two role labels on it,
// inside a window with room around the shape. The labels' text is not antialiased, so each
// of its pixels is the font colour. The window writes down what the controls report.
struct Sample : TestWindow {
    TShape *shape = new TShape(window.get());
    TRoleLabel *text = new TRoleLabel(window.get());
    TRoleLabel *link = new TRoleLabel(window.get());
    QStringList log;

    Sample()
    {
        window->resize(180, 130);
        QFont font = window->font();
        font.setStyleStrategy(QFont::NoAntialias);
        window->setFont(font);
        shape->setGeometry(8, 8, 153, 105);
        text->setGeometry(16, 16, 30, 15);
        text->setCaption(QStringLiteral("Text"));
        link->setGeometry(16, 40, 30, 15);
        link->setCaption(QStringLiteral("Link"));
        QObject::connect(text, &TRoleLabel::clicked, [this] { log << "Text click"; });
        QObject::connect(link, &TRoleLabel::clicked, [this] { log << "Link click"; });
        QObject::connect(shape, &TShape::mouseUp,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                             log << QStringLiteral("shape up %1 at %2,%3")
                                        .arg(buttonName(button))
                                        .arg(x)
                                        .arg(y);
                         });
    }

    QRect textRect() const { return text->geometry(); }
};

// A shape of the given size as it should look: a black ring around the fill.
QImage expectedShape(QSize size, QRgb fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBlack);
    QPainter(&image).fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), QColor(fill));
    return image;
}

} // namespace

class TestColorSample : public QObject {
    Q_OBJECT
private slots:
    void shapeIsOutlinedAndFilled_data();
    void shapeIsOutlinedAndFilled();
    void labelShowsTheShapeThrough_data();
    void labelShowsTheShapeThrough();
    void newColoursReachTheScreenAtOnce();
    void mouseGoesToTheControlUnderIt_data();
    void mouseGoesToTheControlUnderIt();
};

void TestColorSample::shapeIsOutlinedAndFilled_data()
{
    QTest::addColumn<int>("brush");
    QTest::addColumn<QRgb>("fill");

    QTest::newRow("white at start") << -1 << kWhite;
    QTest::newRow("navy once set") << 0x00800000 << kNavy;
}

void TestColorSample::shapeIsOutlinedAndFilled()
{
    QFETCH(int, brush);
    QFETCH(QRgb, fill);

    TShape shape;
    shape.resize(153, 105);
    if (brush >= 0)
        shape.setBrushColor(brush);
    QUILLET_COMPARE_IMAGE(renderWidget(&shape), expectedShape(shape.size(), fill),
                          QStringLiteral("shape ") + QTest::currentDataTag());
}

void TestColorSample::labelShowsTheShapeThrough_data()
{
    QTest::addColumn<int>("brush");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("look");

    QTest::newRow("black on white at start") << -1 << -1 << groundAndInk(kWhite, kBlack);
    QTest::newRow("a red font on the white shape")
        << -1 << 0x000000FF << groundAndInk(kWhite, kRed);
    QTest::newRow("a navy shape under a label that keeps its black")
        << 0x00800000 << -1 << groundAndInk(kNavy, kBlack);
}

void TestColorSample::labelShowsTheShapeThrough()
{
    QFETCH(int, brush);
    QFETCH(int, font);
    QFETCH(QString, look);

    Sample sample;
    if (brush >= 0)
        sample.shape->setBrushColor(brush);
    if (font >= 0)
        sample.text->setFontColor(font);
    const QImage image = renderWidget(sample.window.get());
    QCOMPARE(describeLabel(image, sample.textRect()), look);
}

void TestColorSample::newColoursReachTheScreenAtOnce()
{
    // A setter that stores its colour without asking for a paint leaves the old pixels.
    Sample sample;
    QVERIFY(sample.showExposed());
    QCoreApplication::processEvents();
    QCOMPARE(describeLabel(sample.onScreen(), sample.textRect()),
             groundAndInk(kWhite, kBlack));

    sample.text->setFontColor(0x000000FF);
    QCoreApplication::processEvents();
    QCOMPARE(describeLabel(sample.onScreen(), sample.textRect()),
             groundAndInk(kWhite, kRed));

    sample.shape->setBrushColor(0x00800000);
    QCoreApplication::processEvents();
    QCOMPARE(describeLabel(sample.onScreen(), sample.textRect()),
             groundAndInk(kNavy, kRed));
    QCOMPARE(sample.onScreen().pixel(150, 100) & 0xFFFFFF, kNavy & 0xFFFFFF);
}

void TestColorSample::mouseGoesToTheControlUnderIt_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QStringList>("log");

    const QPoint onText(20, 20), onLink(20, 44), onShape(100, 60), offShape(170, 60);
    QTest::newRow("a click inside a label goes to that label")
        << Qt::LeftButton << onText << onText << QStringList{"Text click"};
    QTest::newRow("a click on the other label goes to it")
        << Qt::LeftButton << onLink << onLink << QStringList{"Link click"};
    QTest::newRow("a click on the shape outside the labels goes to the shape")
        << Qt::LeftButton << onShape << onShape << QStringList{"shape up left at 92,52"};
    QTest::newRow("the shape reports a right button")
        << Qt::RightButton << onShape << onShape << QStringList{"shape up right at 92,52"};
    QTest::newRow("the shape reports a middle button")
        << Qt::MiddleButton << onShape << onShape << QStringList{"shape up middle at 92,52"};
    QTest::newRow("the shape reports its last pixel")
        << Qt::LeftButton << QPoint(160, 112) << QPoint(160, 112)
        << QStringList{"shape up left at 152,104"};
    QTest::newRow("a right click on a label clicks nothing")
        << Qt::RightButton << onText << onText << QStringList{};
    QTest::newRow("a press on a label released off it clicks nothing")
        << Qt::LeftButton << onText << onShape << QStringList{};
    QTest::newRow("a press on the shape released off it reports nothing")
        << Qt::LeftButton << onShape << offShape << QStringList{};
}

void TestColorSample::mouseGoesToTheControlUnderIt()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(QStringList, log);

    Sample sample;
    QVERIFY(sample.showExposed());
    QTest::mousePress(sample.handle(), button, {}, pressAt);
    if (releaseAt != pressAt)
        QTest::mouseMove(sample.handle(), releaseAt);
    QTest::mouseRelease(sample.handle(), button, {}, releaseAt);
    QCOMPARE(sample.log, log);
}

QTEST_MAIN(TestColorSample)
#include "tst_colorsample.moc"

/*
 * Tests a shape with role labels lying on it: their pixels, and their response to mouse, keyboard,
 * focus and accessibility. Most tests build a Sample, act on its window or one of its controls,
 * and then compare either rendered pixels or the log that the controls' signals fill. Tests that
 * depend on focus must call showActive first, since a widget holds the focus only in an active
 * window. Colours given to the setters have red in the lowest byte, while the expected pixels are
 * QRgb values with blue there.
 */
#include "colours/rolelabel.h"
#include "colours/shape.h"

#include "pixels.h"
#include "testwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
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
    // The mask drops the alpha byte, so pixels that differ only in alpha count as one colour.
    // QRect's right and bottom are the last pixels inside, hence <= in the loops.
    QMap<QRgb, int> counts;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    if (counts.size() == 2) {
        // QMap sorts by key, so first and last are the two colours in numeric order, not by count.
        // The counts decide which is the ground: text covers less of the label than what lies
        // behind it.
        const QRgb first = counts.firstKey(), last = counts.lastKey();
        return counts.first() > counts.last() ? groundAndInk(first, last)
                                              : groundAndInk(last, first);
    }
    // A label whose text is missing or has the colour of its ground ends up here with a single
    // colour, and so never matches a ground and ink description.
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
    // The order of these three matters: a later child of the same window is stacked above an
    // earlier one, so the labels cover the shape and get the mouse first. The window is their
    // parent and deletes them.
    TShape *shape = new TShape(window.get());
    TRoleLabel *text = new TRoleLabel(window.get());
    TRoleLabel *link = new TRoleLabel(window.get());
    // One line per signal in the order of arrival. An empty log therefore means that none of the
    // three controls reported anything.
    QStringList log;

    Sample()
    {
        window->resize(180, 130);
        // The labels inherit the window's font. Smoothed glyph edges would add blended colours,
        // and describeLabel would then list them all instead of naming a ground and an ink.
        QFont font = window->font();
        font.setStyleStrategy(QFont::NoAntialias);
        window->setFont(font);
        // The shape covers x 8 to 160 and y 8 to 112 of the window, so a window point less (8, 8)
        // is the point the shape reports: (100, 60) becomes 92,52.
        shape->setGeometry(8, 8, 153, 105);
        text->setGeometry(16, 16, 30, 15);
        text->setCaption(QStringLiteral("Text"));
        link->setGeometry(16, 40, 30, 15);
        link->setCaption(QStringLiteral("Link"));
        // The lambdas hold this object's address, so a Sample must stay where it was built for as
        // long as its controls can signal.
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

    // Shows the window active with the focus on an edit of its own, before the shape.
    bool showActive()
    {
        // The edit gives the focus a neutral place to start from. It is made here and not in the
        // constructor, so tests that do not need the focus have only the shape and the labels.
        auto *edit = new QLineEdit(window.get());
        edit->setGeometry(0, 115, 100, 15);
        // From the edit, Tab goes to the shape and then through the labels in the order they were
        // made.
        QWidget::setTabOrder(edit, shape);
        window->show();
        window->activateWindow();
        // Activation is asynchronous, and hasFocus stays false until the window is active, so the
        // wait has to come before the focus is set and checked. Callers wrap the result in QVERIFY
        // to stop the test on a failure.
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        edit->setFocus();
        return edit->hasFocus();
    }
};

// A shape of the given size as it should look: a black ring around the fill.
QImage expectedShape(QSize size, QRgb fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBlack);
    // The fill starts at (1, 1) and is two pixels smaller each way, so a 153 x 105 shape gets 151
    // x 103 inside a ring one pixel wide. The temporary painter ends with this statement, before
    // the image is returned.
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

    void tabReachesTheControlsAndAClickDoesNot();
    void spaceChoosesTheRole_data();
    void spaceChoosesTheRole();
    void aFocusedControlShowsTheFocusRectangle_data();
    void aFocusedControlShowsTheFocusRectangle();
    void accessibleAsButtonsNamedByRoleAndColour_data();
    void accessibleAsButtonsNamedByRoleAndColour();
};

void TestColorSample::shapeIsOutlinedAndFilled_data()
{
    QTest::addColumn<int>("brush");
    QTest::addColumn<QRgb>("fill");

    // -1 means that the setter is not called, so the row checks the colour the control starts
    // with. 0 could not serve, being black.
    QTest::newRow("white at start") << -1 << kWhite;
    // The setter's value has blue in its third byte: 0x00800000 is blue 0x80 with no red or green,
    // the same colour as kNavy.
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
    // The whole window is rendered because the label's ground belongs to the shape, a sibling that
    // rendering the label alone would leave out.
    const QImage image = renderWidget(sample.window.get());
    QCOMPARE(describeLabel(image, sample.textRect()), look);
}

void TestColorSample::newColoursReachTheScreenAtOnce()
{
    // A setter that stores its colour without asking for a paint leaves the old pixels.
    Sample sample;
    QVERIFY(sample.showExposed());
    // Paints are queued, so the events have to run before the screen is read, here and after each
    // setter below.
    QCoreApplication::processEvents();
    QCOMPARE(describeLabel(sample.onScreen(), sample.textRect()),
             groundAndInk(kWhite, kBlack));

    sample.text->setFontColor(0x000000FF);
    QCoreApplication::processEvents();
    QCOMPARE(describeLabel(sample.onScreen(), sample.textRect()),
             groundAndInk(kWhite, kRed));

    // Only the shape is told to change, yet the label above it must be painted again too: its
    // ground turns navy while its ink stays red.
    sample.shape->setBrushColor(0x00800000);
    QCoreApplication::processEvents();
    QCOMPARE(describeLabel(sample.onScreen(), sample.textRect()),
             groundAndInk(kNavy, kRed));
    // (150, 100) lies on the shape, clear of both labels and the outline. The masks drop the
    // alpha, which qRgb sets to 0xFF.
    QCOMPARE(sample.onScreen().pixel(150, 100) & 0xFFFFFF, kNavy & 0xFFFFFF);
}

void TestColorSample::mouseGoesToTheControlUnderIt_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QStringList>("log");

    // These are window coordinates. The labels cover x 16 to 45, with y 16 to 30 for the text and
    // 40 to 54 for the link; x 170 is past the shape's last column, 160, but still inside the 180
    // pixel wide window.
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
    // The last pixel is at 8 + 153 - 1 = 160 and 8 + 105 - 1 = 112, which is 152,104 within the
    // shape.
    QTest::newRow("the shape reports its last pixel")
        << Qt::LeftButton << QPoint(160, 112) << QPoint(160, 112)
        << QStringList{"shape up left at 152,104"};
    QTest::newRow("a right click on a label clicks nothing")
        << Qt::RightButton << onText << onText << QStringList{};
    // The release happens over the shape, but Qt sends it to the widget that was pressed, so the
    // shape must stay silent as well.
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
    // The events go to the window and not to a chosen widget, so that Qt's own search for the
    // control under the point is part of the test.
    QTest::mousePress(sample.handle(), button, {}, pressAt);
    if (releaseAt != pressAt)
        QTest::mouseMove(sample.handle(), releaseAt);
    QTest::mouseRelease(sample.handle(), button, {}, releaseAt);
    QCOMPARE(sample.log, log);
}

void TestColorSample::tabReachesTheControlsAndAClickDoesNot()
{
    Sample sample;
    QVERIFY(sample.showActive());
    // The edit has the focus now; after a click on a label and one on the shape it must still have
    // it.
    QWidget *edit = QApplication::focusWidget();
    QTest::mouseClick(sample.handle(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(sample.handle(), Qt::LeftButton, {}, QPoint(100, 60));
    QCOMPARE(QApplication::focusWidget(), edit);

    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        // The key is sent to whichever widget has the focus at that moment, so each Tab goes on
        // from where the last one led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->metaObject()->className();
    }
    QCOMPARE(visited, (QStringList{"quillet::TShape", "quillet::TRoleLabel",
                                   "quillet::TRoleLabel"}));
}

void TestColorSample::spaceChoosesTheRole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("Space on a label clicks it")
        << "text" << Qt::KeyboardModifiers() << QStringList{"Text click"};
    // The centre of the 153 x 105 shape is 152 / 2 = 76 across and 104 / 2 = 52 down, counted from
    // pixel 0.
    QTest::newRow("Space on the shape is a left release at its centre")
        << "shape" << Qt::KeyboardModifiers() << QStringList{"shape up left at 76,52"};
    QTest::newRow("Ctrl+Space on a label is the window's")
        << "link" << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList{};
}

void TestColorSample::spaceChoosesTheRole()
{
    QFETCH(QString, control);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, log);

    Sample sample;
    QVERIFY(sample.showActive());
    // The cast gives the conditional a common type, since pointers to the two control classes do
    // not convert to each other. A name other than shape or text picks the link.
    QWidget *widget = control == QLatin1String("shape") ? static_cast<QWidget *>(sample.shape)
                    : control == QLatin1String("text")  ? sample.text
                                                        : sample.link;
    widget->setFocus();
    // keyClick sends a press and a release, and the log must hold one entry at most, so a control
    // may act on only one of the two.
    QTest::keyClick(widget, Qt::Key_Space, modifiers);
    QCOMPARE(sample.log, log);
}

void TestColorSample::aFocusedControlShowsTheFocusRectangle_data()
{
    QTest::addColumn<bool>("onShape");
    QTest::addColumn<QRect>("dots");

    QTest::newRow("round the edge of a label") << false << QRect(0, 0, 30, 15);
    // The outline is at pixel 0 and pixel 1 stays free, so the dots start at 2 and span 153 - 4 =
    // 149 by 105 - 4 = 101.
    QTest::newRow("inside the outline of the shape, a pixel off it")
        << true << QRect(2, 2, 149, 101);
}

void TestColorSample::aFocusedControlShowsTheFocusRectangle()
{
    QFETCH(bool, onShape);
    QFETCH(QRect, dots);

    Sample sample;
    QVERIFY(sample.showActive());
    QWidget *control = onShape ? static_cast<QWidget *>(sample.shape) : sample.text;
    // Taken while the edit has the focus, this picture is the baseline: the dots must be the only
    // difference once the control is focused.
    const QImage unfocused = renderWidget(control);
    control->setFocus();
    QVERIFY(control->hasFocus());
    QUILLET_COMPARE_IMAGE(renderWidget(control), withFocusDots(unfocused, dots),
                          QString::fromLatin1(QTest::currentDataTag()));
}

void TestColorSample::accessibleAsButtonsNamedByRoleAndColour_data()
{
    QTest::addColumn<bool>("onShape");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("a label in black at start") << false << -1 << "Text: Black"
                                               << QStringList{"Text click"};
    QTest::newRow("a label named after its new colour")
        << false << 0x000000FF << "Text: Red" << QStringList{"Text click"};
    QTest::newRow("the shape as the background, white at start")
        << true << -1 << "Background: White" << QStringList{"shape up left at 76,52"};
    QTest::newRow("the shape in navy") << true << 0x00800000 << "Background: Navy"
                                       << QStringList{"shape up left at 76,52"};
}

// A press through the action interface is the click the mouse or Space gives.
void TestColorSample::accessibleAsButtonsNamedByRoleAndColour()
{
    QFETCH(bool, onShape);
    QFETCH(int, color);
    QFETCH(QString, name);
    QFETCH(QStringList, log);

    Sample sample;
    if (color >= 0) {
        if (onShape)
            sample.shape->setBrushColor(color);
        else
            sample.text->setFontColor(color);
    }
    QWidget *control = onShape ? static_cast<QWidget *>(sample.shape) : sample.text;
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(seen->role(), QAccessible::Button);
    QCOMPARE(seen->text(QAccessible::Name), name);
    QVERIFY(seen->state().focusable);
    // The log is read straight after this call with no events run in between, so the press has to
    // take effect at once.
    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(sample.log, log);
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestColorSample)
#include "tst_colorsample.moc"

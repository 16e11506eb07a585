/*
 * Checks a push button control that can also work as a toggle in a group of siblings, from its
 * defaults and setters to its mouse, keyboard, menu and painting behaviour. Data-driven tests
 * describe a scenario as a short script of input steps; a runner sends the steps to the button
 * named "a", and a log collects signals and paints as text lines in the order they happen.
 * Comparing that log with an expected list checks order as well as content, so a paint made at
 * once and one made later count as different results. Each test gets a fresh window that owns its
 * buttons, while the log object lives on and is only emptied. Buttons must be named and set up
 * before they are watched, and watched before the script runs.
 */
#include "controls/win95speedbutton.h"
#include "facenames.h"
#include "pixels.h"
#include "testpalette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quillet;
using namespace quillet::test;

namespace {

// Every button other than the left is written as "R", which is enough here because the scripts
// press only the left and right buttons.
QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? QStringLiteral("L") : QStringLiteral("R");
}

// A 32 x 16 strip of two images, both the transparent olive with one black pixel.
QImage olivePair()
{
    // The strip is two 16 x 16 images side by side, so the second image begins at x = 16 and its
    // black corner pixel is at (16, 0). The width is twice the height, and settersKeepTheirRules
    // relies on that to get a glyph count of 2.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(qRgb(0x80, 0x80, 0x00));
    strip.setPixel(0, 0, qRgb(0, 0, 0));
    strip.setPixel(16, 0, qRgb(0, 0, 0));
    return strip;
}

// The outer ring that tells a raised face from a latched one on a W x H button.
QList<Pixel> raisedRing(QSize size)
{
    // Last column and last row, not width and height: a 27 x 27 button gives r = b = 26, so the
    // frame is expected at (26, 26) and the shadow at (25, 25).
    const int r = size.width() - 1, b = size.height() - 1;
    return {{{0, 0}, kHighlight}, {{r, b}, kFrame}, {{r - 1, b - 1}, kShadow}};
}

// The counterpart of raisedRing. The top left pixel is highlight there and frame here, and the
// bottom right one is frame there and highlight here, so a face that matches one list cannot match
// the other as long as the two colours differ.
QList<Pixel> latchedRing(QSize size)
{
    const int r = size.width() - 1, b = size.height() - 1;
    return {{{0, 0}, kFrame}, {{r, 0}, kHighlight}, {{1, 1}, kShadow}, {{r, b}, kHighlight}};
}

// Writes down, in order, what the watched buttons raise and every paint with the look it
// paints in, each line led by the button's name.
class EventLog : public QObject {
public:
    // Public so that tests can add their own lines between those of the buttons, as popupMenu does
    // with "menu" and "popup".
    QStringList lines;

    // Call this once per button, after its object name is set: the name is copied here for the
    // signal lines. The connections have no context object and capture this log, so the log has to
    // outlive the signals of the buttons it watches. The buttons die with the window in cleanup(),
    // well before the log.
    void watch(TWin95SpeedButton *button)
    {
        const QString name = button->objectName();
        button->installEventFilter(this);
        // The lambdas run directly when the signal is raised, so a line's place in the log is the
        // moment of the signal. Keyboard modifiers are received but not written down, so no script
        // can check them through the log.
        connect(button, &TWin95SpeedButton::mouseDown,
                [this, name](Qt::MouseButton b, Qt::KeyboardModifiers, bool twice, int x, int y) {
                    lines << QStringLiteral("%1 down %2 %3,%4%5")
                                 .arg(name, buttonName(b))
                                 .arg(x)
                                 .arg(y)
                                 .arg(twice ? QStringLiteral(" double") : QString());
                });
        connect(button, &TWin95SpeedButton::mouseMove,
                [this, name](Qt::KeyboardModifiers, int x, int y) {
                    lines << QStringLiteral("%1 move %2,%3").arg(name).arg(x).arg(y);
                });
        connect(button, &TWin95SpeedButton::mouseUp,
                [this, name](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
                    lines << QStringLiteral("%1 up %2 %3,%4")
                                 .arg(name, buttonName(b))
                                 .arg(x)
                                 .arg(y);
                });
        connect(button, &TWin95SpeedButton::clicked, [this, name] { lines << name + " click"; });
        connect(button, &TWin95SpeedButton::dblClicked,
                [this, name] { lines << name + " dblclick"; });
    }

protected:
    // An event filter sees the event before the button does, so the face state read here is the
    // look the button has as it is about to paint. Only watch() installs the filter, and only on
    // speed buttons, which is what makes the unchecked cast valid.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *button = static_cast<TWin95SpeedButton *>(watched);
            lines << button->objectName() + " paint " + faceName(button->faceState());
        }
        // Returning false lets the event go on to the button; true would swallow it, and the
        // button would neither paint nor react to input.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in order of declaration, with init() and cleanup() around every
// test function and every data row. A slot ending in _data fills the table for the slot of the
// same name without that ending.
class TestSpeedButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAsDeclared();
    void settersKeepTheirRules();

    void pressMoveAndRelease_data();
    void pressMoveAndRelease();

    void downStaysFalseOutsideAGroup();
    void groupNoticesReachSiblingsOnly();
    void joiningAGroupReleasesItsDownMember();

    void popupMenu_data();
    void popupMenu();
    void popupOpensBelowTheButton();
    void destroyedMenuIsNeverOpened();

    void accelerator_data();
    void accelerator();
    void altWithTheAcceleratorReachesTheButton_data();
    void altWithTheAcceleratorReachesTheButton();

    void spaceOnAFocusedButton_data();
    void spaceOnAFocusedButton();
    void otherKeysGoOnToTheWindow();
    void aFocusedToggleShowsTheFocusFrame_data();
    void aFocusedToggleShowsTheFocusFrame();

    void disabledButtonRaisesOnlyMouseEvents();
    void disabledDownButtonPaintsDisabledThenLatched();
    void disablingEndsThePress();
    void aButtonMadeInADisabledParentShowsTheDisabledFace();

    void colourSetLastIsTheGlyphBackground();
    void paletteChangeRebuildsGlyphImages();

private:
    TWin95SpeedButton *addButton(const QString &name, QWidget *parent = nullptr);
    void run(const QString &script);

    // Owns the buttons made by addButton, directly or through a child panel, so resetting it
    // deletes them.
    std::unique_ptr<QWidget> m_window;
    // Shared by all tests and cleared in init(); without that, lines of one data row would turn up
    // in the comparison of the next.
    EventLog m_log;
};

// Runs once, before the first test. The palette belongs to the whole application, so the pixel
// tests count on kFace as the face colour, and a test that changes the palette has to put it back.
void TestSpeedButton::initTestCase()
{
    QApplication::setPalette(buttonPalette(kFace));
}

// The window is left hidden. Tests that need real paints or focus show it themselves once their
// buttons are set up; the others send events to, or render, a button that was never shown.
void TestSpeedButton::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_window->move(100, 100);
    m_log.lines.clear();
}

// Also runs after a failed test, so the buttons and their connections to the log are gone before
// the next window is made.
void TestSpeedButton::cleanup()
{
    m_window.reset();
}

// Adds a named button to the window, or to the given parent, which becomes its owner.
TWin95SpeedButton *TestSpeedButton::addButton(const QString &name, QWidget *parent)
{
    auto *button = new TWin95SpeedButton(parent ? parent : m_window.get());
    button->setObjectName(name);
    // The search is recursive and already counts the new button, so the first one lands at x = 50
    // and the second at x = 90. The step of 40 leaves a gap of 13 between buttons 27 wide, which
    // keeps neighbours from overlapping.
    button->move(10 + 40 * m_window->findChildren<TWin95SpeedButton *>().size(), 20);
    return button;
}

// Steps separated by ";": press, release, rpress, rrelease, dpress (the second press of a
// double click) and move with "x,y" on button a, "char c" handed to a as a dialog
// character, "space down", "space repeat" (held, repeating) and "space up" sent to a, or
// "blur" for the focus leaving a. Paints asked for later happen between the steps, as in
// the event loop.
void TestSpeedButton::run(const QString &script)
{
    // Tests that call run() must have added a button named "a" first, since the result is used
    // without a check.
    auto *a = m_window->findChild<TWin95SpeedButton *>(QStringLiteral("a"));
    for (const QString &step : script.split(QLatin1Char(';'))) {
        const QStringList words = step.trimmed().split(QLatin1Char(' '));
        const QString verb = words.at(0);
        if (verb == QLatin1String("char")) {
            // The return value is dropped; whether the character was taken shows only through the
            // lines it causes in the log.
            a->dialogChar(words.at(1).at(0));
        } else if (verb == QLatin1String("space")) {
            // "down" and "repeat" both become key presses and differ only in the auto-repeat flag,
            // which is how a held key reaches a widget in Qt.
            const bool up = words.at(1) == QLatin1String("up");
            QKeyEvent key(up ? QEvent::KeyRelease : QEvent::KeyPress, Qt::Key_Space,
                          Qt::NoModifier, QStringLiteral(" "),
                          words.at(1) == QLatin1String("repeat"));
            // Sent straight to the button, whether or not it has the focus. The script with "blur"
            // needs this, because its "space up" comes after the focus has left.
            QApplication::sendEvent(a, &key);
        } else if (verb == QLatin1String("blur")) {
            a->clearFocus();
        } else {
            const QStringList xy = words.at(1).split(QLatin1Char(','));
            // Coordinates are relative to the button and may lie outside it: on a button 27 wide,
            // "40,5" is a point to its right and "-1,5" one to its left.
            const QPoint at(xy.at(0).toInt(), xy.at(1).toInt());
            if (verb == QLatin1String("press"))
                QTest::mousePress(a, Qt::LeftButton, {}, at);
            else if (verb == QLatin1String("release"))
                QTest::mouseRelease(a, Qt::LeftButton, {}, at);
            else if (verb == QLatin1String("rpress"))
                QTest::mousePress(a, Qt::RightButton, {}, at);
            else if (verb == QLatin1String("rrelease"))
                QTest::mouseRelease(a, Qt::RightButton, {}, at);
            else if (verb == QLatin1String("dpress"))
                QTest::mouseDClick(a, Qt::LeftButton, {}, at);
            else if (verb == QLatin1String("move"))
                QTest::mouseMove(a, at);
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Delivers paints that were only requested during the step. A repaint made at once is
        // logged in the middle of the step's signals, a requested one after them, and the expected
        // lists depend on that difference. Without this call several requested paints could also
        // merge into one.
        QCoreApplication::processEvents();
    }
}

// Other tests lean on these defaults: the size of 27 x 27 for their coordinates, aeMouseDown in
// destroyedMenuIsNeverOpened, and Qt::NoFocus, which is why the keyboard tests set a focus policy
// first.
void TestSpeedButton::startsAsDeclared()
{
    TWin95SpeedButton button;
    QCOMPARE(button.size(), QSize(27, 27));
    QCOMPARE(button.activationEvent(), aeMouseDown);
    QCOMPARE(button.allowAllUp(), false);
    QCOMPARE(button.groupIndex(), 0);
    QCOMPARE(button.isDown(), false);
    QCOMPARE(button.buttonLayout(), blGlyphLeft);
    QCOMPARE(button.margin(), -1);
    QCOMPARE(button.numGlyphs(), 1);
    QCOMPARE(button.spacing(), 4);
    QCOMPARE(button.popupMenu(), nullptr);
    QVERIFY(!button.onPopup());
    QCOMPARE(button.dogEar(), false);
    QCOMPARE(button.dogEarColor(), clWhite);
    QCOMPARE(button.dogEarSize(), 1);
    QCOMPARE(button.color(), clBtnFace);
    QCOMPARE(button.faceState(), bfUp);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    // With this attribute Qt does not erase the background before a paint event, so the button has
    // to cover its whole area itself.
    QVERIFY(button.testAttribute(Qt::WA_OpaquePaintEvent));
}

void TestSpeedButton::settersKeepTheirRules()
{
    TWin95SpeedButton button;
    button.setMargin(3);
    // A margin below -1 is ignored rather than clamped: the 3 set before stays. -1 itself is
    // accepted.
    button.setMargin(-2);
    QCOMPARE(button.margin(), 3);
    button.setMargin(-1);
    QCOMPARE(button.margin(), -1);

    // Out-of-range counts are treated in two ways. 7 is cut to 4 and -3 is raised to 1, but 0
    // changes nothing. The 0 is tried while the count is 4, so that keeping the value can be told
    // from raising it to 1.
    button.setNumGlyphs(7);
    QCOMPARE(button.numGlyphs(), 4);
    button.setNumGlyphs(0);
    QCOMPARE(button.numGlyphs(), 4);
    button.setNumGlyphs(-3);
    QCOMPARE(button.numGlyphs(), 1);

    // A strip whose width is a multiple of its height sets the count from the strip.
    button.setGlyph(olivePair());
    // The count was 1 just before, so the 2 can only come from the strip: 32 / 16 = 2.
    QCOMPARE(button.numGlyphs(), 2);
    QCOMPARE(button.glyph().size(), QSize(32, 16));
}

void TestSpeedButton::pressMoveAndRelease_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("allowAllUp");
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QString>("partner"); // "" none, else a second member of the group: up or down
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("down");

    // On a plain button the raised look is painted before the click is raised, so a slow click
    // handler does not leave the button looking pressed.
    QTest::newRow("a plain button clicks and springs back at once")
        << 0 << false << false << "" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a paint up", "a click"}
        << int(bfUp) << false;
    // "a paint up" is expected twice: once when the pointer leaves the button and once more on the
    // release.
    QTest::newRow("a plain button dragged off and released there does not click")
        << 0 << false << false << "" << "press 5,5; move 40,5; release 40,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a move 40,5", "a paint up",
                       "a up L 40,5", "a paint up"}
        << int(bfUp) << false;
    QTest::newRow("dragging back over the button shows the pressed look again")
        << 0 << false << false << "" << "press 5,5; move 40,5; move 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a move 40,5", "a paint up",
                       "a move 5,5", "a paint pressed", "a up L 5,5", "a paint up", "a click"}
        << int(bfUp) << false;
    QTest::newRow("moves that keep the look repaint nothing")
        << 0 << false << false << "" << "press 5,5; move 6,7; release 6,7"
        << QStringList{"a down L 5,5", "a paint pressed", "a move 6,7", "a up L 6,7",
                       "a paint up", "a click"}
        << int(bfUp) << false;
    // On a 27 x 27 button the inside runs from 0 to 26 in both directions. (26, 26) therefore
    // brings the pressed look back, while 27 and -1 take it away. The script ends outside at y =
    // 27, so no click follows.
    QTest::newRow("the first row and column are inside, the edges beyond them outside")
        << 0 << false << false << ""
        << "press 5,5; move 27,5; move 26,26; move -1,5; move 0,3; move 5,-1; move 5,0; "
           "move 5,27; release 5,27"
        << QStringList{"a down L 5,5", "a paint pressed", "a move 27,5", "a paint up",
                       "a move 26,26", "a paint pressed", "a move -1,5", "a paint up",
                       "a move 0,3", "a paint pressed", "a move 5,-1", "a paint up",
                       "a move 5,0", "a paint pressed", "a move 5,27", "a paint up",
                       "a up L 5,27", "a paint up"}
        << int(bfUp) << false;
    // In a group the click comes before the paint, the reverse of a plain button: the new look is
    // only requested during the release and painted when run() handles events.
    QTest::newRow("alone in an all-up group a click latches it, painted later")
        << 1 << true << false << "" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a click",
                       "a paint latched"}
        << int(bfLatched) << true;
    QTest::newRow("alone in an all-up group a click on the down button releases it")
        << 1 << true << true << "" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a up L 5,5", "a click", "a paint up"}
        << int(bfUp) << false;
    // The script ends with a release outside the button, so there is no click and the button stays
    // down. The look does not change during the moves either, so the only paint is the one after
    // the release.
    QTest::newRow("a down button keeps the latched look through the whole press")
        << 1 << true << true << "" << "press 5,5; move 40,5; move 5,5; release 40,5"
        << QStringList{"a down L 5,5", "a move 40,5", "a move 5,5", "a up L 40,5",
                       "a paint latched"}
        << int(bfLatched) << true;
    // Both members repaint after the click. The line "b paint up" shows that b was told to let go
    // when a latched.
    QTest::newRow("clicking the up member of a pair takes the down state over")
        << 1 << false << false << "down" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a click",
                       "a paint latched", "b paint up"}
        << int(bfLatched) << true;
    // Without all-up a group keeps its down member: the click is still raised, but nothing changes
    // and so nothing is painted.
    QTest::newRow("clicking the down member of a pair clicks and leaves it down")
        << 1 << false << true << "up" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a up L 5,5", "a click"} << int(bfLatched) << true;
    QTest::newRow("in an all-up pair clicking the down member releases it alone")
        << 1 << true << true << "up" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a up L 5,5", "a click", "a paint up"}
        << int(bfUp) << false;
    QTest::newRow("right presses raise only the mouse events")
        << 1 << true << false << "" << "rpress 5,5; rrelease 5,5"
        << QStringList{"a down R 5,5", "a up R 5,5"} << int(bfUp) << false;
    // The right release does what a left one would do, with paint and click, because a press is in
    // progress. The left release that follows finds no press left and raises only its mouse event.
    QTest::newRow("a right release ends the left press in progress")
        << 0 << false << false << "" << "press 5,5; rpress 5,5; rrelease 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a down R 5,5", "a up R 5,5",
                       "a paint up", "a click", "a up L 5,5"}
        << int(bfUp) << false;
    // The first click latches the button. The second press finds it down, so it raises the double
    // click without a pressed look, and its release clicks once more and lets the button up. Two
    // clicks thus bring the button back to where it started.
    QTest::newRow("a double click in an all-up group clicks twice and double-clicks once")
        << 1 << true << false << "" << "press 5,5; release 5,5; dpress 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a click",
                       "a paint latched", "a down L 5,5 double", "a dblclick", "a up L 5,5",
                       "a click", "a paint up"}
        << int(bfUp) << false;
    // A button that springs back is never down when the second press comes, so that press acts
    // like an ordinary one and only its mouse line carries the mark "double".
    QTest::newRow("a double click on a plain button clicks twice and never double-clicks")
        << 0 << false << false << "" << "press 5,5; release 5,5; dpress 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a paint up", "a click",
                       "a down L 5,5 double", "a paint pressed", "a up L 5,5", "a paint up",
                       "a click"}
        << int(bfUp) << false;
}

void TestSpeedButton::pressMoveAndRelease()
{
    QFETCH(int, group);
    QFETCH(bool, allowAllUp);
    QFETCH(bool, startDown);
    QFETCH(QString, partner);
    QFETCH(QString, script);
    QFETCH(QStringList, events);
    QFETCH(int, face);
    QFETCH(bool, down);

    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    TWin95SpeedButton *b = nullptr;
    if (!partner.isEmpty()) {
        b = addButton(QStringLiteral("b"));
        // The group index has to come before the down state, because setDown(true) has no effect
        // outside a group.
        b->setGroupIndex(qint16(group));
        b->setDown(partner == QLatin1String("down"));
    }
    // The button a joins its partner's group while still up, which leaves a partner that is down
    // as it is. Its all-up setting then spreads to the partner.
    a->setGroupIndex(qint16(group));
    a->setAllowAllUp(allowAllUp);
    a->setDown(startDown);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Gets the first paints after showing out of the way, so that the log starts with the script's
    // own events.
    QCoreApplication::processEvents();
    m_log.watch(a);
    if (b)
        m_log.watch(b);

    run(script);

    QCOMPARE(m_log.lines, events);
    QCOMPARE(int(a->faceState()), face);
    QCOMPARE(a->isDown(), down);
    // The partner is down at the end only if it began down and a did not take the state over. A
    // partner that began up must stay up, whatever happened to a.
    if (b)
        QCOMPARE(b->isDown(), partner == QLatin1String("down") && !down);
}

// A down state requested in group 0 is dropped, not remembered: joining group 1 afterwards still
// finds the button up. Setup code therefore has to set the group first.
void TestSpeedButton::downStaysFalseOutsideAGroup()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setDown(true);
    a->setGroupIndex(1);
    QVERIFY(!a->isDown());
    QCOMPARE(a->faceState(), bfUp);

    a->setDown(true);
    QVERIFY(a->isDown());
    QCOMPARE(a->faceState(), bfLatched);
}

// Notices go to buttons with the same parent and the same group index. Here "other" shares only
// the parent and "cousin" only the index, so neither may change along with a and b.
void TestSpeedButton::groupNoticesReachSiblingsOnly()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    TWin95SpeedButton *b = addButton(QStringLiteral("b"));
    TWin95SpeedButton *other = addButton(QStringLiteral("other group"));
    auto *panel = new QWidget(m_window.get());
    TWin95SpeedButton *cousin = addButton(QStringLiteral("cousin"), panel);
    for (TWin95SpeedButton *button : {a, b, cousin})
        button->setGroupIndex(1);
    other->setGroupIndex(2);

    a->setAllowAllUp(true);
    QVERIFY(b->allowAllUp());
    QVERIFY(!other->allowAllUp());
    QVERIFY(!cousin->allowAllUp());

    // AllowAllUp spreads without a further notice: b's own setter would send one.
    a->setDown(true);
    // The down cousin does not release a, although both are in group 1, because they have
    // different parents. Later b goes down and releases a but not the cousin.
    cousin->setDown(true);
    QVERIFY(a->isDown());
    b->setDown(true);
    QVERIFY(!a->isDown());
    QCOMPARE(a->faceState(), bfUp);
    QVERIFY(cousin->isDown());
}

// Both buttons are down, which is allowed while their groups differ. When b moves into group 1 it
// keeps its down state, and the member already there has to give way.
void TestSpeedButton::joiningAGroupReleasesItsDownMember()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    TWin95SpeedButton *b = addButton(QStringLiteral("b"));
    a->setGroupIndex(1);
    a->setDown(true);
    b->setGroupIndex(2);
    b->setDown(true);

    b->setGroupIndex(1);
    QVERIFY(!a->isDown());
    QVERIFY(b->isDown());
}

void TestSpeedButton::popupMenu_data()
{
    QTest::addColumn<int>("activation");
    QTest::addColumn<QString>("handler"); // "" none, "allow" or "veto"
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("events");

    // The release raises its mouse event but no click, and the raised look is painted once the
    // menu is gone, before the release is sent. The menu takes the place of the click.
    QTest::newRow("on the press the menu opens and the release clicks nothing")
        << int(aeMouseDown) << "" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "menu", "a paint up", "a up L 5,5"};
    QTest::newRow("on the press the handler is asked before the menu opens")
        << int(aeMouseDown) << "allow" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "popup", "menu", "a paint up",
                       "a up L 5,5"};
    // The veto makes the press an ordinary one: the button keeps the pressed look until the
    // release, which then clicks.
    QTest::newRow("on the press a veto leaves a plain press and click")
        << int(aeMouseDown) << "veto" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "popup", "a up L 5,5", "a paint up",
                       "a click"};
    QTest::newRow("on the click the menu opens after the click")
        << int(aeClick) << "allow" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a paint up", "a click",
                       "popup", "menu"};
    QTest::newRow("on the click a veto keeps the menu closed")
        << int(aeClick) << "veto" << "press 5,5; release 5,5"
        << QStringList{"a down L 5,5", "a paint pressed", "a up L 5,5", "a paint up", "a click",
                       "popup"};
    // The accelerator only raises a click and has no press. It therefore opens the menu under
    // aeClick, while under aeMouseDown, as in the next row, the click is all there is.
    QTest::newRow("on the click the accelerator opens it too")
        << int(aeClick) << "" << "char g" << QStringList{"a click", "menu"};
    QTest::newRow("on the press the accelerator clicks without the menu")
        << int(aeMouseDown) << "" << "char g" << QStringList{"a click"};
    QTest::newRow("outside the button the release after the menu clicks nothing either")
        << int(aeMouseDown) << "" << "press 5,5; release 40,5"
        << QStringList{"a down L 5,5", "a paint pressed", "menu", "a paint up", "a up L 40,5"};
}

void TestSpeedButton::popupMenu()
{
    QFETCH(int, activation);
    QFETCH(QString, handler);
    QFETCH(QString, script);
    QFETCH(QStringList, events);

    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setCaption(QStringLiteral("&Go"));
    a->setActivationEvent(TActivationEvent(activation));
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    // aboutToShow is emitted just before the menu appears, when there is nothing to hide yet. The
    // zero timer hides the menu from the event loop instead, once it is open, so the test does not
    // wait for a user.
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] {
        m_log.lines << QStringLiteral("menu");
        QTimer::singleShot(0, &menu, &QMenu::hide);
    });
    a->setPopupMenu(&menu);
    if (!handler.isEmpty()) {
        const bool allow = handler == QLatin1String("allow");
        // The handler decides through its reference argument, which arrives as true; leaving it
        // alone lets the menu open, and setting it to false is the veto.
        a->setOnPopup([this, a, allow](TWin95SpeedButton *sender, bool &popUp) {
            QCOMPARE(sender, a);
            QVERIFY(popUp);
            m_log.lines << QStringLiteral("popup");
            popUp = allow;
        });
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
    m_log.watch(a);

    run(script);

    QCOMPARE(m_log.lines, events);
    QCOMPARE(a->faceState(), bfUp);
    QVERIFY(!menu.isVisible());
}

// The button is made 40 x 30 because the default is square, and a square could not show a mix-up
// of width and height. Rows 0 to 29 belong to the button, so (0, 30) is the first point below its
// left edge.
void TestSpeedButton::popupOpensBelowTheButton()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->resize(40, 30);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    QPoint shownAt;
    connect(&menu, &QMenu::aboutToShow, this, [&menu, &shownAt] {
        // The position is read from the timer, not in aboutToShow itself, because the menu gets
        // its final place only after that signal.
        QTimer::singleShot(0, &menu, [&menu, &shownAt] {
            shownAt = menu.pos();
            menu.hide();
        });
    });
    a->setPopupMenu(&menu);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(shownAt, a->mapToGlobal(QPoint(0, 30)));
}

// Once the menu is deleted the button must forget it and act as if none had been set. The popup
// handler is then not asked, even though it is still installed, and press and release give one
// ordinary click.
void TestSpeedButton::destroyedMenuIsNeverOpened()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    auto *menu = new QMenu;
    a->setPopupMenu(menu);
    bool asked = false;
    a->setOnPopup([&asked](TWin95SpeedButton *, bool &) { asked = true; });
    delete menu;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    int clicks = 0;
    connect(a, &TWin95SpeedButton::clicked, this, [&clicks] { ++clicks; });

    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(a->popupMenu(), nullptr);
    QVERIFY(!asked);
    QCOMPARE(clicks, 1);
}

void TestSpeedButton::accelerator_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("taken");

    const QString generate = QStringLiteral("&Generate HTML-file");
    QTest::newRow("the letter after the ampersand clicks") << generate << "g" << true << true;
    QTest::newRow("its capital clicks as well") << generate << "G" << true << true;
    QTest::newRow("another letter of the caption does not") << generate << "e" << true << false;
    // The accelerator of this caption is "a", from "&as"; the "&c" after it gives no second one.
    QTest::newRow("only the first ampersand counts") << "Save &as &copy" << "c" << true << false;
    QTest::newRow("an ampersand in the middle marks the next letter")
        << "Save &as" << "A" << true << true;
    // The second ampersand is the character after the first, so the usual rule makes "&" itself
    // the accelerator.
    QTest::newRow("a doubled ampersand answers to the ampersand")
        << "Fish && chips" << "&" << true << true;
    QTest::newRow("a caption ending in an ampersand has none") << "Go&" << "&" << true << false;
    QTest::newRow("a caption without an ampersand has none") << "Go" << "g" << true << false;
    QTest::newRow("a disabled button ignores its accelerator") << "&Go" << "g" << false << false;
}

void TestSpeedButton::accelerator()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    QFETCH(bool, taken);

    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setCaption(caption);
    a->setGroupIndex(1);
    a->setAllowAllUp(true);
    // The button starts down in an all-up group, where a mouse click would release it. The
    // accelerator must raise clicked without touching that state, so isDown() is expected to stay
    // true in every row, taken or not.
    a->setDown(true);
    a->setEnabled(enabled);
    int clicks = 0;
    connect(a, &TWin95SpeedButton::clicked, this, [&clicks] { ++clicks; });

    QCOMPARE(a->dialogChar(typed.at(0)), taken);
    QCOMPARE(clicks, taken ? 1 : 0);
    QVERIFY(a->isDown());
}

void TestSpeedButton::altWithTheAcceleratorReachesTheButton_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Alt with the letter") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt and Shift with the letter, its capital")
        << (Qt::AltModifier | Qt::ShiftModifier);
}

void TestSpeedButton::altWithTheAcceleratorReachesTheButton()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);

    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setCaption(QStringLiteral("&Go"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    int clicks = 0;
    connect(a, &TWin95SpeedButton::clicked, this, [&clicks] { ++clicks; });

    // The key goes to the window, not to the button, which has no focus: the button has to be
    // reached through its caption alone.
    QTest::keyClick(m_window.get(), Qt::Key_G, modifiers);
    QCOMPARE(clicks, 1);

    // A new caption replaces the accelerator: Alt+G no longer counts and Alt+S does, so the total
    // goes from 1 to 2. After disabling, Alt+S leaves it at 2.
    a->setCaption(QStringLiteral("&Stop"));
    QTest::keyClick(m_window.get(), Qt::Key_G, modifiers);
    QCOMPARE(clicks, 1);
    QTest::keyClick(m_window.get(), Qt::Key_S, modifiers);
    QCOMPARE(clicks, 2);

    a->setEnabled(false);
    QTest::keyClick(m_window.get(), Qt::Key_S, modifiers);
    QCOMPARE(clicks, 2);
}

void TestSpeedButton::spaceOnAFocusedButton_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("down");

    QTest::newRow("Space held presses a plain button and its release clicks")
        << 0 << false << "space down; space up"
        << QStringList{"a paint pressed", "a paint up", "a click"} << int(bfUp) << false;
    // The same lines as for a mouse click on an up toggle, without the mouse events.
    QTest::newRow("Space latches an up toggle as a click does")
        << 1 << false << "space down; space up"
        << QStringList{"a paint pressed", "a click", "a paint latched"} << int(bfLatched)
        << true;
    QTest::newRow("Space releases a down toggle")
        << 1 << true << "space down; space up" << QStringList{"a click", "a paint up"}
        << int(bfUp) << false;
    // The two repeats add no lines: only the first press starts anything, and the one click comes
    // from the release.
    QTest::newRow("a Space held until it repeats clicks once")
        << 0 << false << "space down; space repeat; space repeat; space up"
        << QStringList{"a paint pressed", "a paint up", "a click"} << int(bfUp) << false;
    // The row uses a group on purpose. If the late "space up" still clicked, the button would end
    // up latched, which the face and down columns would show as well as the log.
    QTest::newRow("the focus leaving a held Space ends the press without a click")
        << 1 << false << "space down; blur; space up"
        << QStringList{"a paint pressed", "a paint up", "a paint up"} << int(bfUp) << false;
}

void TestSpeedButton::spaceOnAFocusedButton()
{
    QFETCH(int, group);
    QFETCH(bool, startDown);
    QFETCH(QString, script);
    QFETCH(QStringList, events);
    QFETCH(int, face);
    QFETCH(bool, down);

    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setGroupIndex(qint16(group));
    a->setAllowAllUp(true);
    a->setDown(startDown);
    a->setFocusPolicy(Qt::TabFocus);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus is given and its paint handled before the log starts watching, so that paint does not
    // mix with those caused by the script.
    a->setFocus();
    QCoreApplication::processEvents();
    m_log.watch(a);

    run(script);

    QCOMPARE(m_log.lines, events);
    QCOMPARE(int(a->faceState()), face);
    QCOMPARE(a->isDown(), down);
}

// A key event that a widget ignores goes on to its parent, so the window's list shows which
// presses the button left alone. Space with Ctrl is among them: only the plain key works the
// button.
void TestSpeedButton::otherKeysGoOnToTheWindow()
{
    struct Window : QWidget {
        QList<int> keys;
        void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
    } window;
    // The window is a local variable and owns the button, so both are gone at the end of the test.
    auto *button = new TWin95SpeedButton(&window);
    button->setGroupIndex(1);
    button->setAllowAllUp(true);
    button->setFocusPolicy(Qt::TabFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();

    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_A);
    // QTest sends the Ctrl key as a press of its own before the space, hence Key_Control in the
    // list. Releases are not recorded.
    QCOMPARE(window.keys,
             (QList<int>{Qt::Key_Return, Qt::Key_Control, Qt::Key_Space, Qt::Key_A}));
    // In an all-up group a key that wrongly worked the button once would leave it down.
    QVERIFY(!button->isDown());
}

void TestSpeedButton::aFocusedToggleShowsTheFocusFrame_data()
{
    QTest::addColumn<bool>("down");
    QTest::newRow("up") << false;
    QTest::newRow("latched") << true;
}

// As on a push button: the dots of (2, 2) to (23, 23) inverted over the face, glyph and
// dog-ear alike.
void TestSpeedButton::aFocusedToggleShowsTheFocusFrame()
{
    QFETCH(bool, down);

    TWin95SpeedButton *toggle = addButton(QStringLiteral("toggle"));
    toggle->setGroupIndex(1);
    toggle->setAllowAllUp(true);
    toggle->setDown(down);
    toggle->setDogEar(true);
    toggle->setGlyph(olivePair());
    toggle->setFocusPolicy(Qt::TabFocus);
    auto *edit = new QLineEdit(m_window.get());
    edit->move(10, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    // The line edit takes the focus so that the first picture is surely one without the frame. The
    // expected image is that same picture with the dots added, so nothing but the frame may differ
    // between the two.
    edit->setFocus();
    const QImage unfocused = renderWidget(toggle);
    toggle->setFocus();
    QVERIFY(toggle->hasFocus());
    // A QRect made from two points includes both of them, so the frame measures 22 x 22.
    QUILLET_COMPARE_IMAGE(renderWidget(toggle),
                          withFocusDots(unfocused, QRect(QPoint(2, 2), QPoint(23, 23))),
                          QStringLiteral("focused toggle ") + QTest::currentDataTag());
}

// A disabled widget normally drops mouse input in Qt, but this button still reports it through its
// mouse signals. Beyond that nothing may happen: no paint, click, double click or accelerator, and
// the down state survives although the face is bfDisabled.
void TestSpeedButton::disabledButtonRaisesOnlyMouseEvents()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setCaption(QStringLiteral("&Go"));
    a->setGroupIndex(1);
    a->setAllowAllUp(true);
    a->setDown(true);
    a->setEnabled(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
    m_log.watch(a);

    run(QStringLiteral("press 5,5; move 40,5; release 40,5; dpress 5,5; release 5,5; char g"));

    QCOMPARE(m_log.lines, (QStringList{"a down L 5,5", "a move 40,5", "a up L 40,5",
                                       "a down L 5,5 double", "a up L 5,5"}));
    QVERIFY(a->isDown());
    QCOMPARE(a->faceState(), bfDisabled);
}

// The disabled look covers the down state without clearing it: the ring is drawn raised while
// isDown() stays true, and enabling the button brings the latched ring back without another
// setDown().
void TestSpeedButton::disabledDownButtonPaintsDisabledThenLatched()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setGroupIndex(1);
    a->setDown(true);
    QUILLET_COMPARE_PIXELS(renderWidget(a), latchedRing(a->size()), QStringLiteral("down_button_latched"));

    a->setEnabled(false);
    QUILLET_COMPARE_PIXELS(renderWidget(a), raisedRing(a->size()), QStringLiteral("down_button_disabled"));
    QCOMPARE(a->faceState(), bfDisabled);
    QVERIFY(a->isDown());

    a->setEnabled(true);
    QUILLET_COMPARE_PIXELS(renderWidget(a), latchedRing(a->size()), QStringLiteral("down_button_enabled_again"));
    QCOMPARE(a->faceState(), bfLatched);
}

// Disabling must end the press for good, not suspend it. After enabling again, neither a move over
// the button nor the release inside it may bring back the pressed look or a click.
void TestSpeedButton::disablingEndsThePress()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    int clicks = 0;
    connect(a, &TWin95SpeedButton::clicked, this, [&clicks] { ++clicks; });
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(a->faceState(), bfPressed);

    a->setEnabled(false);
    QCOMPARE(a->faceState(), bfDisabled);
    a->setEnabled(true);
    QCOMPARE(a->faceState(), bfUp);

    QTest::mouseMove(a, QPoint(6, 6));
    QCOMPARE(a->faceState(), bfUp);
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 0);
}

// A child takes over its parent's disabled state while the QWidget constructor runs, when
// overridden virtual functions of the button are not reached yet. The button therefore cannot rely
// on a change event to learn of it, and needs the right face from the start.
void TestSpeedButton::aButtonMadeInADisabledParentShowsTheDisabledFace()
{
    m_window->setEnabled(false);
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    QCOMPARE(a->faceState(), bfDisabled);
    m_window->setEnabled(true);
    QCOMPARE(a->faceState(), bfUp);
}

// The glyph sits at (5, 5) on a 27 x 27 button; its centre is transparent and shows the
// glyph face colour, the pixel (3, 13) left of it shows the button's own colour.
void TestSpeedButton::colourSetLastIsTheGlyphBackground()
{
    // The glyph is 16 wide, so (27 - 16) / 2 gives the 5 rounded down, and (13, 13) is pixel (8,
    // 8) of the image.
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    TWin95SpeedButton *b = addButton(QStringLiteral("b"));
    a->setGlyph(olivePair());
    // The lowest byte of the colour is red, the reverse of qRgb: 0x000000FF is red and 0x00FF0000
    // is blue. The glyph on a is expected to show the blue that only b was given, so the glyph
    // background is shared between buttons and follows the latest setColor().
    a->setColor(0x000000FF);
    b->setColor(0x00FF0000);

    QUILLET_COMPARE_PIXELS(renderWidget(a), (QList<Pixel>{{{3, 13}, qRgb(0xFF, 0, 0)},
                                                      {{13, 13}, qRgb(0, 0, 0xFF)}}),
                  QStringLiteral("colour_set_last"));
}

void TestSpeedButton::paletteChangeRebuildsGlyphImages()
{
    TWin95SpeedButton *a = addButton(QStringLiteral("a"));
    a->setGlyph(olivePair());
    // Rendering once with the old palette makes sure glyph images for kFace have been drawn, so
    // stale ones would show up in the second picture. With the tests run in order, it also checks
    // that the blue from the test before does not linger.
    QUILLET_COMPARE_PIXELS(renderWidget(a), (QList<Pixel>{{{13, 13}, kFace}}),
                  QStringLiteral("glyph_before_palette_change"));

    const QRgb newFace = qRgb(0xD4, 0xD0, 0xC8);
    QApplication::setPalette(buttonPalette(newFace));
    QCoreApplication::processEvents();
    const QImage after = renderWidget(a);
    // The palette is put back before the comparison, so that a failure there cannot leave the
    // changed face colour to other tests.
    QApplication::setPalette(buttonPalette(kFace));
    QCoreApplication::processEvents();
    QUILLET_COMPARE_PIXELS(after, (QList<Pixel>{{{13, 13}, newFace}, {{3, 13}, newFace}}),
                  QStringLiteral("glyph_after_palette_change"));
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this source file and not in a header, so its generated moc code has to be included at the end,
// after the class is known.
QTEST_MAIN(TestSpeedButton)
#include "tst_speedbutton.moc"

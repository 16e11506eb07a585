/*
 * Checks how a TWin95Button deals with the keyboard focus: who gets it on a press, which pixels
 * its frame inverts, and what keys do while it is held. A new window with a line edit and a button
 * is built for each test and each data row, and the focus starts in the line edit. The button's
 * signals and the keys reaching the window go into one shared log, so comparing it checks both
 * which events came and in what order. Tests that first move the focus to the button clear the log
 * before comparing it whole.
 */
#include "controls/win95button.h"
#include "pixels.h"
#include "testpalette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <memory>

using namespace quillet;
using namespace quillet::test;

namespace {

// The rectangle (left, top, right, bottom) with its right and bottom edges excluded.
QRect halfOpen(int left, int top, int right, int bottom)
{
    // QRect built from two points includes both corners, hence the - 1: halfOpen(2, 2, 150, 24)
    // covers columns 2 to 149 and rows 2 to 23.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A 32 x 16 strip: a black square on the transparent olive, twice.
QImage squarePair()
{
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(qRgb(0x80, 0x80, 0x00));
    for (int x = 4; x < 12; ++x)
        for (int y = 4; y < 12; ++y)
            strip.setPixel(x, y, qRgb(0, 0, 0));
    return strip;
}

// A window that writes down the keys its children leave to it.
class Window : public QWidget {
public:
    // Must be set before a key arrives, as the handler writes through it unchecked. The list
    // belongs to the test object, which outlives the window.
    QStringList *log = nullptr;

protected:
    // Qt passes a key press to the parent when the child ignores it, so an entry here shows that
    // the button did not keep the key.
    void keyPressEvent(QKeyEvent *event) override
    {
        *log << QStringLiteral("window key %1").arg(event->key());
    }
};

} // namespace

class TestPushButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAsATabStop();

    void pressTakesTheFocus_data();
    void pressTakesTheFocus();

    void focusFrame_data();
    void focusFrame();
    void gainingAndLosingTheFocusRepaints();

    void spaceAndEnterRaiseOnlyKeyEvents_data();
    void spaceAndEnterRaiseOnlyKeyEvents();
    void aLetterTypedOnTheButtonGoesToTheWindowsButtons();
    void altWithTheAcceleratorClicksOnceAlsoWithTheFocus();

private:
    std::unique_ptr<Window> m_window;
    QLineEdit *m_edit = nullptr;
    TWin95Button *m_button = nullptr;
    QStringList m_log;
};

void TestPushButton::initTestCase()
{
    QApplication::setPalette(buttonPalette());
}

void TestPushButton::init()
{
    // The same test object serves all runs, so entries from the previous one would otherwise
    // remain.
    m_log.clear();
    m_window = std::make_unique<Window>();
    m_window->log = &m_log;
    m_window->resize(300, 120);
    m_edit = new QLineEdit(m_window.get());
    m_edit->setGeometry(10, 10, 100, 24);
    m_button = new TWin95Button(m_window.get());
    m_button->move(10, 50);
    m_button->setCaption(QStringLiteral("&Generate HTML-file"));
    connect(m_button, &TWin95Button::entered, this, [this] { m_log << QStringLiteral("entered"); });
    connect(m_button, &TWin95Button::exited, this, [this] { m_log << QStringLiteral("exited"); });
    connect(m_button, &TWin95Button::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, bool, int, int) {
                // Reads the focus at the moment the signal is raised, which shows whether it had
                // moved before mouseDown and not merely by the end of the press.
                m_log << (m_button->hasFocus() ? QStringLiteral("down, focused")
                                               : QStringLiteral("down, not focused"));
            });
    connect(m_button, &TWin95Button::mouseUp, this, [this] { m_log << QStringLiteral("up"); });
    connect(m_button, &TWin95Button::clicked, this, [this] { m_log << QStringLiteral("click"); });
    connect(m_button, &TWin95Button::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        m_log << QStringLiteral("key down %1").arg(key);
    });
    connect(m_button, &TWin95Button::keyPress, this, [this](QChar character) {
        m_log << QStringLiteral("key press %1").arg(character.unicode());
    });
    connect(m_button, &TWin95Button::keyUp, this, [this](int key, Qt::KeyboardModifiers) {
        m_log << QStringLiteral("key up %1").arg(key);
    });
    m_window->show();
    // hasFocus() is true only in an active window, so the focus cannot be set up before this.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The log is not cleared after this point, so pressTakesTheFocus also relies on nothing having
    // been logged during setup.
    m_edit->setFocus();
    QVERIFY(m_edit->hasFocus());
}

void TestPushButton::cleanup()
{
    // Deletes the line edit and the button as children of the window; both pointers dangle until
    // init() sets them again.
    m_window.reset();
}

void TestPushButton::startsAsATabStop()
{
    // A fresh button without a parent, because the shared one has already been given a caption and
    // a place.
    TWin95Button button;
    QCOMPARE(button.size(), QSize(80, 27));
    // Tab focus alone does not let Qt move the focus on a click, so the focus taken by a left
    // press has to come from the button itself.
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);

    // The line edit was created just before the button, so Tab leads from one to the other.
    QTest::keyClick(m_edit, Qt::Key_Tab);
    QVERIFY(m_button->hasFocus());
}

void TestPushButton::pressTakesTheFocus_data()
{
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("a left press takes the focus before mouseDown")
        << int(Qt::LeftButton) << true
        << QStringList{"entered", "down, focused", "up", "click"};
    // Without the left button there is no click either, although mouseDown and mouseUp are still
    // raised.
    QTest::newRow("a right press leaves the focus where it was")
        << int(Qt::RightButton) << true << QStringList{"down, not focused", "up"};
    // A disabled button is expected to raise mouseDown and mouseUp all the same, and only the
    // click is held back.
    QTest::newRow("a disabled button takes no focus")
        << int(Qt::LeftButton) << false << QStringList{"down, not focused", "up"};
}

void TestPushButton::pressTakesTheFocus()
{
    QFETCH(int, mouseButton);
    QFETCH(bool, enabled);
    QFETCH(QStringList, events);

    m_button->setEnabled(enabled);
    const auto button = Qt::MouseButton(mouseButton);
    QTest::mousePress(m_button, button, {}, QPoint(5, 5));
    QTest::mouseRelease(m_button, button, {}, QPoint(5, 5));

    QCOMPARE(m_log, events);
    // Gaining the focus is what logs "entered", so the expected list also tells whether the line
    // edit should have lost it.
    QCOMPARE(m_edit->hasFocus(), !events.contains(QStringLiteral("entered")));
}

void TestPushButton::focusFrame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("look");
    QTest::addColumn<QRect>("frame");

    const QSize wide(153, 27), small(25, 20);
    // The excluded edges lie three pixels inside the button: 153 - 3 = 150 and 27 - 3 = 24.
    // Pressing adds one to all four numbers, latching adds nothing.
    QTest::newRow("a 153 x 27 button at rest") << wide << int(bfUp) << halfOpen(2, 2, 150, 24);
    QTest::newRow("a 153 x 27 button pressed, one pixel further in")
        << wide << int(bfPressed) << halfOpen(3, 3, 151, 25);
    QTest::newRow("a 153 x 27 button latched, unmoved")
        << wide << int(bfLatched) << halfOpen(2, 2, 150, 24);
    QTest::newRow("a 25 x 20 button at rest") << small << int(bfUp) << halfOpen(2, 2, 22, 17);
    QTest::newRow("a 25 x 20 button pressed") << small << int(bfPressed) << halfOpen(3, 3, 23, 18);
    QTest::newRow("a 25 x 20 button latched") << small << int(bfLatched) << halfOpen(2, 2, 22, 17);
    // Top is 2 and the excluded bottom is 6 - 3 = 3, so the top and bottom edges are the same row.
    // Inverting a dot twice would restore it and make the frame vanish.
    QTest::newRow("a 9 x 6 button's frame is one row, each dot inverted once")
        << QSize(9, 6) << int(bfUp) << halfOpen(2, 2, 6, 3);
    QTest::newRow("a 6 x 9 button's frame is one column, each dot inverted once")
        << QSize(6, 9) << int(bfUp) << halfOpen(2, 2, 3, 6);
}

// The focused button is the unfocused one with the frame's dots inverted, drawn over
// glyph, caption and dog-ear alike; nothing else changes.
void TestPushButton::focusFrame()
{
    QFETCH(QSize, size);
    QFETCH(int, look);
    QFETCH(QRect, frame);

    m_button->resize(size);
    m_button->setGlyph(squarePair());
    m_button->setDogEar(true);
    if (look == bfLatched) {
        // The button is put in a group before it is latched, and the look is checked further down.
        m_button->setGroupIndex(1);
        m_button->setDown(true);
    }
    // Pressing takes the focus, so it must happen before the line edit gets it back, or the first
    // picture would already show the frame.
    if (look == bfPressed)
        QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));

    m_edit->setFocus();
    const QImage unfocused = renderWidget(m_button);
    m_button->setFocus();
    QVERIFY(m_button->hasFocus());
    const QImage focused = renderWidget(m_button);
    // Moving the focus away and back must not have released or unlatched the button.
    QCOMPARE(int(m_button->faceState()), look);
    // Released only now, since both pictures need the button held down.
    if (look == bfPressed)
        QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(5, 5));

    QUILLET_COMPARE_IMAGE(focused, withFocusDots(unfocused, frame),
                          QStringLiteral("focus frame %1x%2 look %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(look));
}

void TestPushButton::gainingAndLosingTheFocusRepaints()
{
    // Handles the paints still pending from showing the window, so that the count starts from a
    // settled state.
    QCoreApplication::processEvents();
    int paints = 0;
    struct PaintCounter : QObject {
        int *paints;
        explicit PaintCounter(int *count) : paints(count) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++*paints;
            // False lets the event go on to the button, which paints as usual.
            return false;
        }
    } counter(&paints);
    m_button->installEventFilter(&counter);

    m_button->setFocus();
    // A repaint is only queued when the focus changes; handling events delivers it. Exactly one is
    // expected for each change, and the count runs on to 2.
    QCoreApplication::processEvents();
    QCOMPARE(paints, 1);
    m_edit->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(paints, 2);
}

void TestPushButton::spaceAndEnterRaiseOnlyKeyEvents_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("character");

    QTest::newRow("space") << int(Qt::Key_Space) << int(' ');
    // Both Enter keys give the character '\r', code 13, while their key codes differ, which is why
    // the key and the character are separate columns.
    QTest::newRow("return") << int(Qt::Key_Return) << int('\r');
    QTest::newRow("enter on the keypad") << int(Qt::Key_Enter) << int('\r');
}

// The keys are left to the window, whose default button may act on Enter.
void TestPushButton::spaceAndEnterRaiseOnlyKeyEvents()
{
    QFETCH(int, key);
    QFETCH(int, character);

    m_button->setFocus();
    // Drops the "entered" entry that gaining the focus has just logged.
    m_log.clear();
    QTest::keyClick(m_button, Qt::Key(key));

    // Comparing the whole log also proves that no click came. For space, whose key code and
    // character are both 32, it reads "key down 32", "key press 32", "window key 32", "key up 32".
    QCOMPARE(m_log, (QStringList{QStringLiteral("key down %1").arg(key),
                                 QStringLiteral("key press %1").arg(character),
                                 QStringLiteral("window key %1").arg(key),
                                 QStringLiteral("key up %1").arg(key)}));
}

void TestPushButton::aLetterTypedOnTheButtonGoesToTheWindowsButtons()
{
    auto *browse = new TWin95SpeedButton(m_window.get());
    browse->setCaption(QStringLiteral("&Browse"));
    // Counted apart from the log, so that "click" entries there belong to the Generate button
    // alone.
    int browseClicks = 0;
    connect(browse, &TWin95SpeedButton::clicked, this, [&browseClicks] { ++browseClicks; });
    m_button->setFocus();
    m_log.clear();

    QTest::keyClick(m_button, Qt::Key_G);
    QTest::keyClick(m_button, Qt::Key_B);
    // G matches "&Generate HTML-file" and B matches "&Browse", so each button is clicked once
    // although the focus stays on the first. Only "click" entries are counted, as the log holds
    // key events too.
    QCOMPARE(browseClicks, 1);
    QCOMPARE(m_log.count(QStringLiteral("click")), 1);

    // Typed into a control that takes characters, a letter clicks nothing.
    m_edit->setFocus();
    QTest::keyClick(m_edit, Qt::Key_G);
    QCOMPARE(m_log.count(QStringLiteral("click")), 1);
    // The letter arrived as text, so it was really typed and not just lost.
    QCOMPARE(m_edit->text(), QStringLiteral("g"));
}

void TestPushButton::altWithTheAcceleratorClicksOnceAlsoWithTheFocus()
{
    QTest::keyClick(m_edit, Qt::Key_G, Qt::AltModifier);
    // The focus is in the line edit here, yet with Alt held the letter reaches the button instead
    // of becoming text.
    QCOMPARE(m_log.count(QStringLiteral("click")), 1);

    m_button->setFocus();
    QTest::keyClick(m_button, Qt::Key_G, Qt::AltModifier);
    // The log was not cleared, so 2 means one more click. A focused button also reacts to the
    // plain letter, and a total of 3 would mean that the key was handled twice.
    QCOMPARE(m_log.count(QStringLiteral("click")), 2);
}

QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"

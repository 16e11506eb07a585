/*
 * Checks what a screen reader learns from the buttons through Qt's accessibility interface, and
 * what it can make them do. A test builds a button inside m_window, sets it up through its
 * ordinary setters, fetches its interface with accessibleOf(), and compares role, state flags,
 * texts or the effect of an action. The action tests also record signals, so that a press through
 * accessibility is held to the effects of a click. init() and cleanup() give each test and each
 * data row a window of its own.
 */
#include "controls/win95button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quillet;

namespace {

// Qt keeps the returned interface in its own cache and owns it, so callers must not delete it. The
// result can be null, which roleAndState() checks before using it.
QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

// Qt Test runs the private slots as tests, calls a slot ending in _data first to fill the table of
// its namesake, and runs init() and cleanup() around each row.
class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roleAndState_data();
    void roleAndState();
    void pressedWhileTheMouseHoldsIt();
    void name_data();
    void name();
    void acceleratorIsAltWithTheLetter();

    void pressActionClicks_data();
    void pressActionClicks();
    void pressActionOpensThePopupMenuAsALeftClickDoes_data();
    void pressActionOpensThePopupMenuAsALeftClickDoes();
    void aDisabledButtonOffersNoPress();

private:
    // Parent of the buttons, which the tests create with a bare new: deleting the window deletes
    // them too.
    std::unique_ptr<QWidget> m_window;
};

// The window stays unshown. State is read through the interface, and QTest hands its mouse events
// straight to the button.
void TestAccessible::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 100);
}

void TestAccessible::cleanup()
{
    m_window.reset();
}

// A group index other than 0 is what turns a speed button into a toggle here, and with it the role
// from Button to CheckBox.
void TestAccessible::roleAndState_data()
{
    QTest::addColumn<bool>("push");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("focusable");

    QTest::newRow("a plain speed button is a push button that cannot be checked")
        << false << 0 << false << QAccessible::Button << false << false;
    QTest::newRow("a toggle that is up is a check box, not checked")
        << false << 1 << false << QAccessible::CheckBox << true << false;
    QTest::newRow("a toggle that is down is checked")
        << false << 1 << true << QAccessible::CheckBox << true << false;
    QTest::newRow("a Win95 push button is a push button that takes the focus")
        << true << 0 << false << QAccessible::Button << false << true;
}

void TestAccessible::roleAndState()
{
    QFETCH(bool, push);
    QFETCH(int, group);
    QFETCH(bool, down);
    QFETCH(QAccessible::Role, role);
    QFETCH(bool, checkable);
    QFETCH(bool, focusable);

    // Both branches are held as the base type, so the setters and checks below serve the push
    // button and the speed button alike.
    TWin95SpeedButton *button = push ? new TWin95Button(m_window.get())
                                     : new TWin95SpeedButton(m_window.get());
    button->setGroupIndex(qint16(group));
    button->setAllowAllUp(true);
    button->setDown(down);

    QAccessibleInterface *iface = accessibleOf(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    const QAccessible::State state = iface->state();
    // The flags are one-bit fields of the state. QCOMPARE needs both sides to have the same type,
    // hence the conversion to bool.
    QCOMPARE(bool(state.checkable), checkable);
    QCOMPARE(bool(state.checked), down);
    QCOMPARE(bool(state.focusable), focusable);
    // This holds for the row that is down as well: a latched toggle reports checked, while pressed
    // is kept for a button being held.
    QVERIFY(!state.pressed);
}

void TestAccessible::pressedWhileTheMouseHoldsIt()
{
    auto *button = new TWin95SpeedButton(m_window.get());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The state is read between press and release, while the button is held, and queried afresh
    // after the release to see the flag go.
    QVERIFY(accessibleOf(button)->state().pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!accessibleOf(button)->state().pressed);
}

void TestAccessible::name_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("the caption as shown, without its accelerator's ampersand")
        << "&Generate HTML-file" << "" << "" << "Generate HTML-file" << "";
    // Traced: the pair in "Fish && chips&" becomes one ampersand, and the single one at the end
    // has no letter to mark and is dropped, which leaves "Fish & chips".
    QTest::newRow("a doubled ampersand is named as one, a last one not at all")
        << "Fish && chips&" << "" << "" << "Fish & chips" << "";
    // Once the hint has served as the name, the description stays empty, or a screen reader would
    // speak the same text twice.
    QTest::newRow("a picture without caption is named by its hint, read once")
        << "" << "Statusbar Hint (JavaScript)" << "" << "Statusbar Hint (JavaScript)" << "";
    QTest::newRow("beside a caption the hint describes the button")
        << "&Browse" << "Choose the picture" << "" << "Browse" << "Choose the picture";
    // The name set on the button replaces only the caption as the source of the name: the hint
    // remains the description.
    QTest::newRow("an accessible name set on the button comes first")
        << "&Go" << "Hint" << "Generate" << "Generate" << "Hint";
}

void TestAccessible::name()
{
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, accessibleName);
    QFETCH(QString, name);
    QFETCH(QString, description);

    auto *button = new TWin95SpeedButton(m_window.get());
    button->setCaption(caption);
    button->setToolTip(hint);
    button->setAccessibleName(accessibleName);

    QAccessibleInterface *iface = accessibleOf(button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// The letter is lower case in the caption but the shortcut is expected as Alt+G. The expected text
// comes from QKeySequence in its native form, because its spelling differs between platforms. The
// second caption has no marked letter, so the same button must then report no accelerator.
void TestAccessible::acceleratorIsAltWithTheLetter()
{
    auto *button = new TWin95SpeedButton(m_window.get());
    button->setCaption(QStringLiteral("&generate"));
    QCOMPARE(accessibleOf(button)->text(QAccessible::Accelerator),
             QKeySequence(Qt::ALT | Qt::Key_G).toString(QKeySequence::NativeText));
    button->setCaption(QStringLiteral("Go"));
    QCOMPARE(accessibleOf(button)->text(QAccessible::Accelerator), QString());
}

// The rows cover what a press does to a toggle. With group 1 and all-up allowed, a down button is
// released; without it, the button has to stay down, yet the click is still reported.
void TestAccessible::pressActionClicks_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("allowAllUp");
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("down");

    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("a plain button clicks and stays up") << 0 << false << false << press << false;
    QTest::newRow("pressing an up toggle puts it down") << 1 << true << false << press << true;
    QTest::newRow("toggling an up toggle puts it down") << 1 << true << false << toggle << true;
    QTest::newRow("pressing a down toggle of an all-up group releases it")
        << 1 << true << true << press << false;
    QTest::newRow("pressing the down toggle of a group that is never all up only clicks")
        << 1 << false << true << press << true;
}

void TestAccessible::pressActionClicks()
{
    QFETCH(int, group);
    QFETCH(bool, allowAllUp);
    QFETCH(bool, startDown);
    QFETCH(QString, action);
    QFETCH(bool, down);

    auto *button = new TWin95SpeedButton(m_window.get());
    button->setGroupIndex(qint16(group));
    button->setAllowAllUp(allowAllUp);
    button->setDown(startDown);
    int clicks = 0;
    // Counts signals, since the down state alone cannot tell a click that changed nothing from no
    // click at all.
    connect(button, &TWin95SpeedButton::clicked, this, [&clicks] { ++clicks; });

    QAccessibleActionInterface *actions = accessibleOf(button)->actionInterface();
    QVERIFY(actions);
    // The toggle action is offered exactly when the button has a group: for group 0 both sides of
    // the comparison are false.
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()),
             group != 0);
    actions->doAction(action);

    QCOMPARE(clicks, 1);
    QCOMPARE(button->isDown(), down);
    // The face must have settled after the action: latched if down, up otherwise, and not left in
    // the pressed look.
    QCOMPARE(button->faceState(), down ? bfLatched : bfUp);
}

// The events column gives the signals in the order they must arrive, so a menu that opens before
// the click fails the row. Enumerators travel as int and are cast back in the test.
void TestAccessible::pressActionOpensThePopupMenuAsALeftClickDoes_data()
{
    QTest::addColumn<int>("activation");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("down");

    QTest::newRow("on the press the menu opens and nothing is clicked")
        << int(aeMouseDown) << 0 << QStringList{"menu"} << false;
    // The menu takes over at the press stage, before the toggle changes and before a click is
    // reported, so this row expects neither.
    QTest::newRow("on the press a toggle opens the menu and stays up")
        << int(aeMouseDown) << 1 << QStringList{"menu"} << false;
    QTest::newRow("on the click the menu opens after the click")
        << int(aeClick) << 0 << QStringList{"click", "menu"} << false;
    QTest::newRow("on the click a toggle goes down, clicks, then opens the menu")
        << int(aeClick) << 1 << QStringList{"click", "menu"} << true;
}

void TestAccessible::pressActionOpensThePopupMenuAsALeftClickDoes()
{
    QFETCH(int, activation);
    QFETCH(int, group);
    QFETCH(QStringList, events);
    QFETCH(bool, down);

    auto *button = new TWin95SpeedButton(m_window.get());
    button->setActivationEvent(TActivationEvent(activation));
    button->setGroupIndex(qint16(group));
    button->setAllowAllUp(true);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    button->setPopupMenu(&menu);
    QStringList log;
    connect(button, &TWin95SpeedButton::clicked, this, [&log] { log << QStringLiteral("click"); });
    // A zero timer fires only when an event loop runs. Started as the menu is about to show, it
    // hides the menu without a user, and a menu that waits for a choice returns. The final
    // visibility check relies on this having happened before doAction() comes back.
    connect(&menu, &QMenu::aboutToShow, this, [&log, &menu] {
        log << QStringLiteral("menu");
        QTimer::singleShot(0, &menu, &QMenu::hide);
    });

    accessibleOf(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(log, events);
    QCOMPARE(button->isDown(), down);
    QCOMPARE(button->faceState(), down ? bfLatched : bfUp);
    QVERIFY(!menu.isVisible());
}

// The group makes the button a toggle, so both actions would have something to do if it were
// enabled. Leaving the press out of the names is not enough: a client may call doAction()
// regardless, and that must neither click nor latch.
void TestAccessible::aDisabledButtonOffersNoPress()
{
    auto *button = new TWin95SpeedButton(m_window.get());
    button->setGroupIndex(1);
    button->setEnabled(false);
    int clicks = 0;
    connect(button, &TWin95SpeedButton::clicked, this, [&clicks] { ++clicks; });

    QAccessibleActionInterface *actions = accessibleOf(button)->actionInterface();
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(clicks, 0);
    QVERIFY(!button->isDown());
}

// The class is declared in a source file, so its moc output has to be included here, after the
// class. QTEST_MAIN supplies the application object that widgets need.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"

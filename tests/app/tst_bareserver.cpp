// The main window on an X server without a window manager, read back from the server as a
// window manager or the keyboard would find it.

#include "app/mainfrm.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "platformui/qtdialogs.h"
#include "mainfrmcontrols.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <functional>

using namespace quillet;
using quillet::test::ui;

namespace {

// Qt's own connection, which Qt keeps and closes. It exists only on the xcb platform;
// initTestCase() skips the whole test elsewhere, so the pointer is not checked here.
xcb_connection_t *connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char *name)
{
    // The false asks the server to create the atom if it does not know the name yet. The reply is
    // allocated by xcb and must be freed by the caller; freeing a null one does nothing.
    const auto cookie = xcb_intern_atom(connection(), false, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection(), cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

// A window property as the server holds it: its bytes, whatever the format.
QByteArray windowProperty(WId window, xcb_atom_t name, xcb_atom_t type)
{
    // The length is counted in units of four bytes, so at most 4096 bytes are read. A property
    // that is missing or of another type gives an empty value, which the callers' size checks or
    // comparisons catch.
    const auto cookie =
        xcb_get_property(connection(), false, xcb_window_t(window), name, type, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection(), cookie, nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply)); // a length in bytes
    free(reply);
    return value;
}

QList<quint32> cardinals(const QByteArray &value)
{
    // Only whole 32-bit numbers are taken: 36 bytes give nine, and one to three bytes left over
    // are dropped. Copying avoids reading the bytes through a pointer that might not be aligned.
    QList<quint32> result(value.size() / 4);
    memcpy(result.data(), value.constData(), result.size() * 4);
    return result;
}

// Asks the server and not windowTitle(), so the test sees what was really sent to it.
QString caption(const QWidget &window)
{
    return QString::fromUtf8(windowProperty(window.winId(), atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

xcb_window_t keyboardFocus()
{
    // Lets Qt act on its pending events before the server is asked, so the answer is not out of
    // date.
    QCoreApplication::processEvents();
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
    free(reply);
    return focus;
}

using Ask = std::function<void(Dialogs &)>;

// Asks one question through the program's boxes and, once the box has the keyboard, closes
// it with Escape, handing it to look at while it is open.
void askAndClose(Dialogs &dialogs, const Ask &ask, const std::function<void(QWidget &)> &look)
{
    bool opened = false;
    // The timer is set before ask() because ask() blocks inside the box; the box's own event loop
    // then fires it. If no modal box is up by then, opened stays false and the final check fails.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        opened = QTest::qWaitForWindowActive(box); // the box has the keyboard
        look(*box);
        // The cast relies on the modal box being a QDialog. reject() is what Escape triggers
        // there, and it ends the box's loop so that ask() returns.
        static_cast<QDialog *>(box)->reject();
    });
    ask(dialogs);
    QVERIFY2(opened, "the box did not open");
}

} // namespace

class TestBareServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void captionsAreTheirOwn_data();
    void captionsAreTheirOwn();
    void theWindowHasNoMinimiseMaximiseOrResize();
    void theKeyboardComesBackAfterABox_data();
    void theKeyboardComesBackAfterABox();

private:
    std::unique_ptr<TMainFrm> m_frm;
};

void TestBareServer::initTestCase()
{
    // A skip here leaves out every test function, so none of the xcb calls runs on another
    // platform.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    prepareApplication();
}

// Runs before each data row too, so every box is opened over a fresh window that already has the
// keyboard.
void TestBareServer::init()
{
    m_frm = std::make_unique<TMainFrm>();
    m_frm->show();
    m_frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
}

void TestBareServer::cleanup()
{
    m_frm.reset();
}

void TestBareServer::captionsAreTheirOwn_data()
{
    // Each row pairs a call that opens one box with the caption that box must carry on the server.
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QString>("caption");

    QTest::newRow("prompt") << Ask([](Dialogs &d) { d.prompt("Statusbar", "Describe:", ""); })
                            << "Statusbar";
    QTest::newRow("information") << Ask([](Dialogs &d) { d.information("Done"); })
                                 << "Information";
    QTest::newRow("confirmation") << Ask([](Dialogs &d) { d.confirm("Sure?"); }) << "Confirm";
    QTest::newRow("error") << Ask([](Dialogs &d) { d.error("Stream write error"); })
                           << "Quillet";
    QTest::newRow("Browse")
        << Ask([](Dialogs &d) { d.chooseFileName("Choose Filename", "*.*", "*.*"); })
        << "Choose Filename";
}

void TestBareServer::captionsAreTheirOwn()
{
    QFETCH(Ask, ask);
    QFETCH(QString, caption);

    // The leading colons reach the function, because the fetched column declares a local variable
    // of the same name.
    QCOMPARE(::caption(*m_frm), QStringLiteral("Quillet"));
    QtDialogs dialogs(m_frm.get());
    QString shown;
    // The caption is read while the box is still open; afterwards its window may no longer exist
    // on the server.
    askAndClose(dialogs, ask, [&](QWidget &box) { shown = ::caption(box); });
    QCOMPARE(shown, caption);
}

void TestBareServer::theWindowHasNoMinimiseMaximiseOrResize()
{
    // The window-manager hints: flags, functions, decorations.
    const QList<quint32> motif =
        cardinals(windowProperty(m_frm->winId(), atom("_MOTIF_WM_HINTS"), xcb_atom_t(XCB_ATOM_ANY)));
    QVERIFY(motif.size() >= 3);
    constexpr quint32 kFunctionMinimise = 8, kFunctionMaximise = 16, kFunctionClose = 32;
    constexpr quint32 kDecorMinimise = 32, kDecorMaximise = 64, kDecorTitle = 8, kDecorMenu = 16;
    // Bit 1 says that the functions field is valid and bit 2 the decorations field. Without them
    // the next checks would read numbers a window manager ignores.
    QVERIFY(motif[0] & 1 && motif[0] & 2);
    QCOMPARE(motif[1] & (kFunctionMinimise | kFunctionMaximise), 0u);
    QVERIFY(motif[1] & kFunctionClose);
    QCOMPARE(motif[2] & (kDecorMinimise | kDecorMaximise), 0u);
    QCOMPARE(motif[2] & (kDecorTitle | kDecorMenu), kDecorTitle | kDecorMenu);

    // The size hints: flags, x, y, width, height, least width and height, most width and height.
    const QList<quint32> size =
        cardinals(windowProperty(m_frm->winId(), xcb_atom_t(XCB_ATOM_WM_NORMAL_HINTS),
                                 xcb_atom_t(XCB_ATOM_WM_SIZE_HINTS)));
    QVERIFY(size.size() >= 9);
    constexpr quint32 kLeast = 16, kMost = 32;
    // Both flags must be set for the limits to count. With least and most equal at 490 by 388, no
    // other size is left to the user.
    QCOMPARE(size[0] & (kLeast | kMost), kLeast | kMost);
    QCOMPARE((QList<quint32>{size[5], size[6]}), (QList<quint32>{490, 388}));
    QCOMPARE((QList<quint32>{size[7], size[8]}), (QList<quint32>{490, 388}));
}

void TestBareServer::theKeyboardComesBackAfterABox_data()
{
    // Reuses the same five boxes. The caption column comes along but is not fetched.
    captionsAreTheirOwn_data();
}

void TestBareServer::theKeyboardComesBackAfterABox()
{
    QFETCH(Ask, ask);

    ui(*m_frm).MapName->setFocus();
    // The server knows only the top-level window, not the field inside it. So the server's focus
    // and Qt's focus widget are checked separately after the box has closed.
    QCOMPARE(keyboardFocus(), xcb_window_t(m_frm->winId()));
    QtDialogs dialogs(m_frm.get());
    askAndClose(dialogs, ask, [](QWidget &) {});
    QCOMPARE(keyboardFocus(), xcb_window_t(m_frm->winId()));
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
    QCOMPARE(QApplication::focusWidget(), ui(*m_frm).MapName);
}

QTEST_MAIN(TestBareServer)
#include "tst_bareserver.moc"

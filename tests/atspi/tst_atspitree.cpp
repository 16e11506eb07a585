// Reads Quillet's window as a screen reader does: the program runs on the X server of
// DISPLAY with Qt's at-spi bridge on, and this test walks its accessibility tree over the
// accessibility bus and listens to the events the program sends there. Keys go to the window
// through the X server, as a person's do.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The at-spi numbers this test reads (AtspiRole and AtspiStateType).
enum Role : uint {
    RoleCanvas = 6,
    RoleCheckBox = 7,
    RoleComboBox = 11,
    RoleFrame = 23,
    RoleList = 31,
    RoleListItem = 32,
    RolePushButton = 43,
    RoleTable = 55,
    RoleTableCell = 56,
    RoleText = 61,
};
enum State : int {
    StateChecked = 4,
    StateFocused = 12,
    StateSelected = 23,
    StateManagesDescendants = 31,
};

// A guard against a program that never answers; the waits end as soon as the event comes.
constexpr int kGuard = 20000;
// The same against a window that never shows; the first one waits for the program to start.
constexpr int kWindowGuard = 60000;

// An object on the accessibility bus: the bus name of its application and its path.
struct Ref {
    QString service;
    QDBusObjectPath path;
    bool operator==(const Ref &) const = default;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Ref &ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Ref &ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Ref)

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// What the test knows of one object of the tree.
struct Node {
    Ref ref;
    uint role = 0;
    QString name;
};

// A state change the program announced: "checked 1" on the object at path.
struct Change {
    QString path;
    QString what;
    bool operator==(const Change &) const = default;
};

} // namespace

class TestAtSpiTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void theWindowIsAFrame();
    void editsAndListsAreNamed_data();
    void editsAndListsAreNamed();
    void theGridIsATableOfSixteenNamedCells();
    void roleLabelsAndSampleAreButtons_data();
    void roleLabelsAndSampleAreButtons();
    void togglesAreCheckableWithTheirState_data();
    void togglesAreCheckableWithTheirState();
    void spaceOnAToggleChangesItsCheckedState();
    void arrowsFocusCellsAndEnterPicksOne();
    void theAreaListHasAnItemPerEntry();
    void arrowsFocusAndSelectTheAreas();
    void thePictureCanvasListsTheAreasAndTheirSelection();

public slots:
    // The program's state changes arrive here; the tests wait for them.
    void stateChanged(const QDBusMessage &message);

private:
    QDBusMessage call(const Ref &ref, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    QVariant property(const Ref &ref, const QString &interface, const QString &name);
    QList<Ref> children(const Ref &ref);
    Node node(const Ref &ref);
    quint64 states(const Ref &ref);
    QList<Node> tree(const Ref &root);
    QList<Node> named(const QString &name);
    Ref only(const QString &name);
    bool grabFocus(const Ref &ref);
    void pressKey(const QString &key);
    QString findWindow(const QString &caption);
    void focusWindow(const QString &window);
    void acceptBox(const QString &caption);
    void addEntry(const QString &coordinates);
    bool announced(const QString &path, const QString &what) const
    {
        return m_changes.contains(Change{path, what});
    }

    QDBusConnection m_bus{QString()};
    QProcess m_program;
    QTemporaryDir m_folder;
    QString m_window;
    Ref m_frame;
    QList<Node> m_nodes;
    QList<Change> m_changes;
};

QDBusMessage TestAtSpiTree::call(const Ref &ref, const QString &interface, const QString &method,
                                 const QVariantList &arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface, method);
    message.setArguments(arguments);
    return m_bus.call(message);
}

QVariant TestAtSpiTree::property(const Ref &ref, const QString &interface, const QString &name)
{
    const QDBusMessage reply = call(ref, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QList<Ref> TestAtSpiTree::children(const Ref &ref)
{
    const QDBusMessage reply = call(ref, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return qdbus_cast<QList<Ref>>(reply.arguments().value(0));
}

Node TestAtSpiTree::node(const Ref &ref)
{
    const QDBusMessage role = call(ref, kAccessible, QStringLiteral("GetRole"));
    return {ref, role.arguments().value(0).toUInt(),
            property(ref, kAccessible, QStringLiteral("Name")).toString()};
}

quint64 TestAtSpiTree::states(const Ref &ref)
{
    const QDBusMessage reply = call(ref, kAccessible, QStringLiteral("GetState"));
    const auto words = qdbus_cast<QList<uint>>(reply.arguments().value(0));
    return words.size() == 2 ? quint64(words[1]) << 32 | words[0] : 0;
}

QList<Node> TestAtSpiTree::tree(const Ref &root)
{
    QList<Node> nodes{node(root)};
    for (const Ref &child : children(root))
        nodes += tree(child);
    return nodes;
}

QList<Node> TestAtSpiTree::named(const QString &name)
{
    QList<Node> found;
    std::copy_if(m_nodes.begin(), m_nodes.end(), std::back_inserter(found),
                 [&name](const Node &n) { return n.name == name; });
    return found;
}

Ref TestAtSpiTree::only(const QString &name)
{
    const QList<Node> found = named(name);
    return found.size() == 1 ? found.first().ref : Ref{};
}

bool TestAtSpiTree::grabFocus(const Ref &ref)
{
    const QDBusMessage reply =
        call(ref, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
    return reply.arguments().value(0).toBool();
}

void TestAtSpiTree::pressKey(const QString &key)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    QVERIFY(xdotool.waitForFinished());
    QCOMPARE(xdotool.exitCode(), 0);
}

// Returns once a window of the program with this caption is mapped.
QString TestAtSpiTree::findWindow(const QString &caption)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  u'^' + caption + u'$'});
    if (!search.waitForFinished(kWindowGuard))
        return {};
    return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n').value(0);
}

// Gives the window the keyboard; the keys pressed from then on go to it.
void TestAtSpiTree::focusWindow(const QString &window)
{
    QProcess focus;
    focus.start(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QVERIFY(focus.waitForFinished());
    QCOMPARE(focus.exitCode(), 0);
}

// Waits for the program's box with this caption and takes what it proposes with Enter.
void TestAtSpiTree::acceptBox(const QString &caption)
{
    const QString box = findWindow(caption);
    QVERIFY2(!box.isEmpty(), qPrintable(caption));
    focusWindow(box);
    pressKey(QStringLiteral("Return"));
}

// Types the coordinates and adds them as a person does: Alt+A, then Enter in each box.
void TestAtSpiTree::addEntry(const QString &coordinates)
{
    focusWindow(m_window);
    QVERIFY(grabFocus(only(QStringLiteral("Coordinates"))));
    QProcess type;
    type.start(QStringLiteral("xdotool"), {QStringLiteral("type"), coordinates});
    QVERIFY(type.waitForFinished());
    pressKey(QStringLiteral("alt+a"));
    for (const char *caption : {"Statusbar", "Reference", "Text link"})
        acceptBox(QString::fromLatin1(caption));
}

void TestAtSpiTree::stateChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    m_changes << Change{message.path(), QStringLiteral("%1 %2").arg(arguments.value(0).toString())
                                             .arg(arguments.value(1).toInt())};
}

void TestAtSpiTree::initTestCase()
{
    qDBusRegisterMetaType<Ref>();
    qDBusRegisterMetaType<QList<Ref>>();

    // The session bus starts the accessibility bus on the first question for its address.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage address = QDBusConnection::sessionBus().call(ask);
    QVERIFY2(address.type() == QDBusMessage::ReplyMessage, qPrintable(address.errorMessage()));
    m_bus = QDBusConnection::connectToBus(address.arguments().value(0).toString(),
                                          QStringLiteral("a11y"));
    QVERIFY2(m_bus.isConnected(), qPrintable(m_bus.lastError().message()));

    // Qt sends only the events someone listens to; listening before the program starts
    // leaves no window in which a change goes unsent.
    const Ref registry{QStringLiteral("org.a11y.atspi.Registry"),
                       QDBusObjectPath(QStringLiteral("/org/a11y/atspi/registry"))};
    const QDBusMessage registered =
        call(registry, QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
             {QStringLiteral("object:state-changed"), QStringList(), QString()});
    QVERIFY2(registered.type() == QDBusMessage::ReplyMessage,
             qPrintable(registered.errorMessage()));
    QVERIFY(m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                          QStringLiteral("StateChanged"), this,
                          SLOT(stateChanged(QDBusMessage))));

    QVERIFY(m_folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(m_folder.path());
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(qEnvironmentVariable("QUILLET_PROGRAM"), {});
    QVERIFY2(m_program.waitForStarted(), qPrintable(m_program.errorString()));

    m_window = findWindow(QStringLiteral("Quillet"));
    QVERIFY(!m_window.isEmpty());
    focusWindow(m_window);

    // The program's application object lists the window once the bridge has it.
    const Ref desktop{QStringLiteral("org.a11y.atspi.Registry"),
                      QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    const auto findFrame = [&] {
        for (const Ref &application : children(desktop))
            for (const Ref &window : children(application))
                if (node(window).name == QLatin1String("Quillet")) {
                    m_frame = window;
                    return true;
                }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findFrame(), kGuard);
    m_nodes = tree(m_frame);
}

void TestAtSpiTree::cleanupTestCase()
{
    m_program.kill();
    m_program.waitForFinished();
}

void TestAtSpiTree::theWindowIsAFrame()
{
    QCOMPARE(node(m_frame).role, uint(RoleFrame));
}

void TestAtSpiTree::editsAndListsAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    for (const char *name : {"Picture file", "Coordinates", "Areas", "Map name", "Save as",
                             "Folders", "Files", "Drive"})
        QTest::newRow(name) << QString::fromLatin1(name) << 1;
    // The box and the field in it, where the keyboard lands.
    QTest::newRow("Mask") << QStringLiteral("Mask") << 2;
}

void TestAtSpiTree::editsAndListsAreNamed()
{
    QFETCH(QString, name);
    QFETCH(int, count);
    QCOMPARE(named(name).size(), count);
}

void TestAtSpiTree::theGridIsATableOfSixteenNamedCells()
{
    const Ref grid = only(QStringLiteral("Colors"));
    QCOMPARE(node(grid).role, uint(RoleTable));
    const QString table = QStringLiteral("org.a11y.atspi.Table");
    QCOMPARE(property(grid, table, QStringLiteral("NRows")).toInt(), 2);
    QCOMPARE(property(grid, table, QStringLiteral("NColumns")).toInt(), 8);

    const QStringList names = {"Black, Text", "Maroon",  "Green",      "Olive",
                               "Navy",        "Purple, Visited Link",  "Teal",
                               "Silver",      "Gray",    "Red, Active Link",
                               "Lime",        "Yellow",  "Blue, Link", "Fuchsia",
                               "Aqua",        "White, Background"};
    const QList<Ref> cells = children(grid);
    QCOMPARE(cells.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const Node cell = node(cells[i]);
        QCOMPARE(cell.role, uint(RoleTableCell));
        QCOMPARE(cell.name, names[i]);
    }
    const QDBusMessage at =
        call(grid, table, QStringLiteral("GetAccessibleAt"), {1, 1});
    QCOMPARE(node(qdbus_cast<Ref>(at.arguments().value(0))).name, names[9]);
}

void TestAtSpiTree::roleLabelsAndSampleAreButtons_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Text: Black", "Link: Blue", "Visited Link: Purple",
                             "Active Link: Red", "Background: White"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAtSpiTree::roleLabelsAndSampleAreButtons()
{
    QFETCH(QString, name);
    const QList<Node> found = named(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().role, uint(RolePushButton));
}

void TestAtSpiTree::togglesAreCheckableWithTheirState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::newRow("hint1") << "Statusbar Hint (JavaScript)" << true;
    QTest::newRow("border") << "Border on picture" << false;
    QTest::newRow("Frames") << "Uses frames" << false;
    QTest::newRow("RetainPath") << "Add path in body tag" << false;
    QTest::newRow("ShowText") << "Links shown as text also" << true;
}

// Qt's bridge has no toggle-button role and sends no checkable state: a toggle is a check
// box, which tells an up toggle from a push button.
void TestAtSpiTree::togglesAreCheckableWithTheirState()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    const QList<Node> found = named(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().role, uint(RoleCheckBox));
    QCOMPARE(bool(states(found.first().ref) >> StateChecked & 1), checked);
}

void TestAtSpiTree::spaceOnAToggleChangesItsCheckedState()
{
    const Ref border = only(QStringLiteral("Border on picture"));
    const QString path = border.path.path();
    QVERIFY(grabFocus(border));
    QTRY_VERIFY_WITH_TIMEOUT(announced(path, QStringLiteral("focused 1")), kGuard);

    pressKey(QStringLiteral("space"));
    QTRY_VERIFY_WITH_TIMEOUT(announced(path, QStringLiteral("checked 1")), kGuard);
    QVERIFY(states(border) >> StateChecked & 1);

    pressKey(QStringLiteral("space"));
    QTRY_VERIFY_WITH_TIMEOUT(announced(path, QStringLiteral("checked 0")), kGuard);
    QVERIFY(!(states(border) >> StateChecked & 1));
}

void TestAtSpiTree::arrowsFocusCellsAndEnterPicksOne()
{
    const Ref grid = only(QStringLiteral("Colors"));
    const QList<Ref> cells = children(grid);
    QCOMPARE(cells.size(), 16);
    QVERIFY(grabFocus(grid));
    QTRY_VERIFY_WITH_TIMEOUT(announced(cells[0].path.path(), QStringLiteral("focused 1")), kGuard);

    pressKey(QStringLiteral("Right"));
    QTRY_VERIFY_WITH_TIMEOUT(announced(cells[1].path.path(), QStringLiteral("focused 1")), kGuard);
    QVERIFY(states(cells[1]) >> StateFocused & 1);

    // Enter gives the chosen role, Text at start, the maroon of the cell.
    pressKey(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(node(cells[1]).name, QStringLiteral("Maroon, Text"), kGuard);
    QCOMPARE(node(cells[0]).name, QStringLiteral("Black"));
    m_nodes = tree(m_frame);
    QCOMPARE(named(QStringLiteral("Text: Maroon")).size(), 1);
}

void TestAtSpiTree::theAreaListHasAnItemPerEntry()
{
    const Ref areas = only(QStringLiteral("Areas"));
    QCOMPARE(node(areas).role, uint(RoleList));
    // A long list is not to be walked item by item; its items' events say where the user is.
    QVERIFY(states(areas) >> StateManagesDescendants & 1);
    QCOMPARE(children(areas).size(), 0);

    addEntry(QStringLiteral("010010100050"));
    QTRY_COMPARE_WITH_TIMEOUT(children(areas).size(), 1, kGuard);
    addEntry(QStringLiteral("110010200050"));
    QTRY_COMPARE_WITH_TIMEOUT(children(areas).size(), 2, kGuard);

    const QList<Ref> items = children(areas);
    const QStringList names = {"010,010,100,050", "110,010,200,050"};
    for (int i = 0; i < 2; ++i) {
        const Node item = node(items[i]);
        QCOMPARE(item.role, uint(RoleListItem));
        QCOMPARE(item.name, names[i]);
    }
}

// On the two entries added above.
void TestAtSpiTree::arrowsFocusAndSelectTheAreas()
{
    const Ref areas = only(QStringLiteral("Areas"));
    const QList<Ref> items = children(areas);
    QCOMPARE(items.size(), 2);
    const QString first = items[0].path.path(), second = items[1].path.path();
    focusWindow(m_window);
    QVERIFY(grabFocus(areas));
    QTRY_VERIFY_WITH_TIMEOUT(announced(areas.path.path(), QStringLiteral("focused 1")), kGuard);

    pressKey(QStringLiteral("Down"));
    QTRY_VERIFY_WITH_TIMEOUT(announced(first, QStringLiteral("focused 1")), kGuard);
    QVERIFY(announced(first, QStringLiteral("selected 1")));

    pressKey(QStringLiteral("Down"));
    QTRY_VERIFY_WITH_TIMEOUT(announced(second, QStringLiteral("focused 1")), kGuard);
    QVERIFY(announced(second, QStringLiteral("selected 1")));
    QVERIFY(announced(first, QStringLiteral("selected 0")));
    const quint64 now = states(items[1]);
    QVERIFY(now >> StateFocused & 1);
    QVERIFY(now >> StateSelected & 1);
    QVERIFY(!(states(items[0]) >> StateSelected & 1));
}

// On the two entries added above, the second selected: F3 opens the picture window, whose
// canvas lists both areas with their selection, and announces a change of it.
void TestAtSpiTree::thePictureCanvasListsTheAreasAndTheirSelection()
{
    focusWindow(m_window);
    pressKey(QStringLiteral("F3"));

    const Ref desktop{QStringLiteral("org.a11y.atspi.Registry"),
                      QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    Ref canvas;
    const auto findCanvas = [&] {
        for (const Ref &application : children(desktop))
            for (const Ref &frame : children(application))
                if (node(frame).name.startsWith(QLatin1String("Picture - ")))
                    for (const Node &n : tree(frame))
                        if (n.name == QLatin1String("Picture") && n.role == RoleCanvas) {
                            canvas = n.ref;
                            return true;
                        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findCanvas(), kGuard);
    const QList<Ref> areas = children(canvas);
    QCOMPARE(areas.size(), 2);
    QVERIFY2(node(areas[0]).name.startsWith(QLatin1String("Area 1, rectangle 010,010,100,050")),
             qPrintable(node(areas[0]).name));
    QVERIFY2(node(areas[1]).name.startsWith(QLatin1String("Area 2, rectangle 110,010,200,050")),
             qPrintable(node(areas[1]).name));
    QVERIFY(states(areas[1]) >> StateSelected & 1);
    QVERIFY(!(states(areas[0]) >> StateSelected & 1));

    // The areas share their selection with the list: the first chosen there, the canvas says
    // so of its areas.
    focusWindow(m_window);
    QVERIFY(grabFocus(only(QStringLiteral("Areas"))));
    pressKey(QStringLiteral("Up"));
    QTRY_VERIFY_WITH_TIMEOUT(announced(areas[0].path.path(), QStringLiteral("selected 1")),
                             kGuard);
    QVERIFY(announced(areas[1].path.path(), QStringLiteral("selected 0")));
    QVERIFY(states(areas[0]) >> StateSelected & 1);
}

QTEST_GUILESS_MAIN(TestAtSpiTree)
#include "tst_atspitree.moc"

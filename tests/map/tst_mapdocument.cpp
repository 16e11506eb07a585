#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "page/colornames.h"
#include "platform/error.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

// Entries are named by a letter: entry X covers the rectangle of X and links to x.html, so
// the state reads back as letters.
QString coordinatesOf(QChar letter)
{
    const int n = letter.unicode() - u'A' + 1;
    return coordinatesText({n, n, 10 * n, 10 * n});
}

AreaEntry entryFor(const QString &coordinates)
{
    const AreaEntry probe = makeAreaEntry(coordinates, {}, {});
    const QChar letter = QChar(u'A' + probe.rect->left - 1);
    return makeAreaEntry(coordinates,
                         {std::nullopt, letter.toLower() + QStringLiteral(".html"),
                          std::nullopt, QString(letter)},
                         {false, false, true});
}

QString letterOf(const QString &coordinates)
{
    const std::optional<AreaRect> rect = rectOf(coordinates);
    return rect ? QString(QChar(u'A' + rect->left - 1)) : QStringLiteral("_");
}

const std::pair<ColorRole, const char *> kRoles[] = {
    {ColorRole::Text, "text"},           {ColorRole::Link, "link"},
    {ColorRole::VisitedLink, "vlink"},   {ColorRole::ActiveLink, "alink"},
    {ColorRole::Background, "bgcolor"},
};

// The map and the coordinates field as a window holds them, driven by one-word steps.
struct Session {
    MapDocument map;
    AreaListModel list{map};
    QString field = coordinatesOf(u'A');

    void run(const QString &step)
    {
        const QStringList words = step.split(u' ');
        const QString &verb = words[0];
        if (verb == u"type") {
            field = coordinatesOf(words[1][0]);
        } else if (verb == u"add") {
            map.addEntry(entryFor(field));
            field = QStringLiteral("   ,   ,   ,   ");
        } else if (verb == u"edit") {
            map.takeBackEntry(words[1].toInt(), field, [this](const QString &t) { field = t; });
        } else if (verb == u"delete") {
            map.deleteEntry(words[1].toInt());
        } else if (verb == u"pick") {
            for (const auto &[role, name] : kRoles) {
                if (words[1] == QLatin1String(name)) {
                    map.chooseRole(role);
                    map.setColor(role, colorOf(words[2]));
                }
            }
        } else if (verb == u"undo") {
            map.undoStack().undo();
        } else if (verb == u"redo") {
            map.undoStack().redo();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    static ColorValue colorOf(const QString &name)
    {
        for (ColorValue value : {clBlack, clBlue, clPurple, clRed, clWhite, 0x00008000,
                                 0x00800000, 0x0000FFFF}) {
            if (GetColor(value) == name)
                return value;
        }
        return -1;
    }

    // "A B | field C | link=green": the entries by letter, in list order, as the list
    // model shows them, the field's letter ("_" when empty), and each colour not as at
    // start. Every entry's AREA line and text link are checked to be its own on the way.
    QString state() const
    {
        QStringList entries;
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString shown = list.data(list.index(row), Qt::DisplayRole).toString();
            const AreaEntry &entry = map.at(row);
            const QString letter = letterOf(shown);
            const bool ownLines = entry.lines.displayLine == shown
                                  && entry.lines.areaLine.contains(QStringLiteral("COORDS=\"%1\"").arg(shown))
                                  && entry.lines.areaLine.contains(letter.toLower() + QStringLiteral(".html"))
                                  && entry.lines.textLink->contains(u'[' + letter + u']');
            entries << (ownLines ? letter : letter + QStringLiteral("(lines not its own)"));
        }
        if (list.rowCount() != map.count())
            entries << QStringLiteral("(list and map differ in length)");
        QString result = entries.join(u' ') + QStringLiteral(" | field ") + letterOf(field);
        const PageColors start;
        for (const auto &[role, name] : kRoles) {
            if (map.colors().of(role) != start.of(role))
                result += QStringLiteral(" | %1=%2").arg(name, GetColor(map.colors().of(role)));
        }
        return result;
    }
};

using Steps = QList<std::pair<QString, QString>>; // step, state after it

} // namespace

class TestMapDocument : public QObject {
    Q_OBJECT
private slots:
    void stepsAndTheirUndo_data();
    void stepsAndTheirUndo();
    void nudgesOfOneEntryMergeIntoOneStep();
    void aMoveComposesTheEntryAgain();
    void takingBackNothingSelectedFails();
    void everyChangeIsSignalledOnce();
    void cleanMeansWrittenByTheLastGenerate();
};

void TestMapDocument::stepsAndTheirUndo_data()
{
    QTest::addColumn<Steps>("steps");

    const Steps building = {
        {"add", "A | field _"},
        {"type B", "A | field B"},
        {"add", "A B | field _"},
        {"type C", "A B | field C"},
        {"edit 0", "B | field A"},
        {"add", "B A | field _"},
        {"delete 1", "B | field _"},
        {"pick link green", "B | field _ | link=green"},
        {"pick bgcolor navy", "B | field _ | link=green | bgcolor=navy"},
    };
    QTest::newRow("add, add, edit, add again, delete and two colour picks") << building;

    Steps undoAll = building;
    undoAll << Steps{
        {"undo", "B | field _ | link=green"},
        {"undo", "B | field _"},
        {"undo", "B A | field _"},
        {"undo", "B | field _"},
        {"undo", "A B | field C"},
        {"undo", "A | field C"},
        {"undo", " | field C"},
        {"undo", " | field C"},
    };
    // Only Edit puts text into the field, so only its steps bring the field back.
    QTest::newRow("undo runs back to the empty map and past it changes nothing") << undoAll;

    Steps redoSome = undoAll;
    redoSome << Steps{
        {"redo", "A | field C"},
        {"redo", "A B | field C"},
        {"redo", "B | field A"},
        {"redo", "B A | field A"},
    };
    QTest::newRow("redo does the steps again in their order") << redoSome;

    Steps branch = redoSome;
    branch << Steps{
        {"pick text red", "B A | field A | text=red"},
        {"redo", "B A | field A | text=red"},
        {"undo", "B A | field A"},
        {"undo", "B | field A"},
    };
    QTest::newRow("a new step after undoing drops the steps that were undone") << branch;

    QTest::newRow("undoing an edit puts the entry back at its place and the field as it was")
        << Steps{{"add", "A | field _"},       {"type B", "A | field B"},
                 {"add", "A B | field _"},     {"type C", "A B | field C"},
                 {"edit 0", "B | field A"},    {"undo", "A B | field C"},
                 {"redo", "B | field A"}};

    QTest::newRow("deleting with nothing selected is no step")
        << Steps{{"add", "A | field _"}, {"delete -1", "A | field _"}, {"undo", " | field _"}};
}

void TestMapDocument::stepsAndTheirUndo()
{
    QFETCH(Steps, steps);

    Session session;
    for (const auto &[step, state] : steps) {
        session.run(step);
        QCOMPARE(session.state(), state);
    }
}

void TestMapDocument::nudgesOfOneEntryMergeIntoOneStep()
{
    Session session;
    session.run("add");
    session.run("type B");
    session.run("add");
    const int steps = session.map.undoStack().count();

    session.map.moveEntry(0, {2, 1, 10, 10}, MapDocument::Gesture::Nudge);
    session.map.moveEntry(0, {3, 1, 10, 10}, MapDocument::Gesture::Nudge);
    session.map.moveEntry(0, {3, 2, 11, 11}, MapDocument::Gesture::Nudge);
    QCOMPARE(session.map.undoStack().count(), steps + 1);

    session.map.moveEntry(1, {3, 3, 20, 20}, MapDocument::Gesture::Nudge);
    session.map.moveEntry(1, {4, 4, 30, 30}, MapDocument::Gesture::Drag);
    session.map.moveEntry(1, {5, 5, 30, 30}, MapDocument::Gesture::Drag);
    QCOMPARE(session.map.undoStack().count(), steps + 4);

    session.map.undoStack().setIndex(steps);
    QCOMPARE(session.map.at(0).rect, (AreaRect{1, 1, 10, 10}));
    QCOMPARE(session.map.at(1).rect, (AreaRect{2, 2, 20, 20}));
    session.map.undoStack().redo();
    QCOMPARE(session.map.at(0).rect, (AreaRect{3, 2, 11, 11}));
}

void TestMapDocument::aMoveComposesTheEntryAgain()
{
    MapDocument map;
    const AreaEntry entry = makeAreaEntry("010,010,100,050", {"Shop", "shop.html", "Main", "Go"},
                                          {true, true, true});
    map.addEntry(entry);
    map.moveEntry(0, {20, 30, 110, 60}, MapDocument::Gesture::Drag);

    QCOMPARE(map.at(0), withRect(entry, {20, 30, 110, 60}));
    QCOMPARE(map.at(0).lines.displayLine, QStringLiteral("020,030,110,060"));
    map.undoStack().undo();
    QCOMPARE(map.at(0), entry);
}

void TestMapDocument::takingBackNothingSelectedFails()
{
    Session session;
    session.run("add");
    session.field = coordinatesOf(u'B');
    QVERIFY_THROWS_EXCEPTION(Error, session.run("edit -1"));
    QVERIFY_THROWS_EXCEPTION(Error, session.run("edit 1"));
    QCOMPARE(session.state(), QStringLiteral("A | field B"));
    QCOMPARE(session.map.undoStack().count(), 1);
}

void TestMapDocument::everyChangeIsSignalledOnce()
{
    MapDocument map;
    QSignalSpy inserted(&map, &MapDocument::entryInserted);
    QSignalSpy removed(&map, &MapDocument::entryRemoved);
    QSignalSpy changed(&map, &MapDocument::entryChanged);
    QSignalSpy reset(&map, &MapDocument::entriesReset);
    QSignalSpy colors(&map, &MapDocument::colorsChanged);

    map.addEntry(entryFor(coordinatesOf(u'A')));
    map.addEntry(entryFor(coordinatesOf(u'B')));
    map.moveEntry(1, {9, 9, 99, 99}, MapDocument::Gesture::Drag);
    map.moveEntry(1, {9, 9, 99, 99}, MapDocument::Gesture::Drag); // no change, no step
    map.deleteEntry(0);
    map.setColor(ColorRole::Link, clRed);
    map.setColor(ColorRole::Link, clRed);
    map.replaceAll({entryFor(coordinatesOf(u'C'))}, PageColors{});

    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.at(1).at(0).toInt(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 0);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(colors.size(), 2);
    QCOMPARE(map.undoStack().count(), 6);
}

void TestMapDocument::cleanMeansWrittenByTheLastGenerate()
{
    MapDocument map;
    QVERIFY(map.undoStack().isClean());
    map.addEntry(entryFor(coordinatesOf(u'A')));
    QVERIFY(!map.undoStack().isClean());
    map.undoStack().setClean();
    map.chooseRole(ColorRole::Background); // a setting, not a change of the map
    QVERIFY(map.undoStack().isClean());
    map.undoStack().undo();
    QVERIFY(!map.undoStack().isClean());
    map.undoStack().redo();
    QVERIFY(map.undoStack().isClean());
}

QTEST_GUILESS_MAIN(TestMapDocument)
#include "tst_mapdocument.moc"

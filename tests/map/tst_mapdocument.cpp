/*
 * Drives a MapDocument through its undo stack and checks what the map, the list model over it and
 * the signals show after each change. Most cases are written as one-word steps that a Session
 * carries out on a map, a list model and a coordinates field; Session::state then turns all three
 * into one line of text to compare. The remaining tests call the map directly, where the number of
 * steps, their merging, their names or the signals matter. Throughout, a call that changes nothing
 * must leave the undo stack as it was.
 */
#include "map/arealistmodel.h"
#include "map/mapdocument.h"
#include "map/areaorder.h"
#include "page/colornames.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillet;
using namespace Qt::Literals::StringLiterals;

namespace {

// Entries are named by a letter: entry X covers the rectangle of X and links to x.html, so
// the state reads back as letters.
QString coordinatesOf(QChar letter)
{
    // C gives n = 3 and with it the rectangle 3, 3, 30, 30. The left edge alone tells the letters
    // apart, and letterOf relies on that.
    const int n = letter.unicode() - u'A' + 1;
    return coordinatesText({n, n, 10 * n, 10 * n});
}

// Turns the left edge back into a letter, so 3 reads as C. Text that holds no rectangle, such as
// the blanked field, gives "_". An entry moved sideways reads as another letter, since the other
// three edges are not looked at.
QString letterOf(const QString &coordinates)
{
    const std::optional<AreaRect> rect = rectOf(coordinates);
    return rect ? QString(QChar(u'A' + rect->left - 1)) : QStringLiteral("_");
}

// An entry named by the letter of its coordinates ("_" for a field left untouched).
AreaEntry entryFor(const QString &coordinates)
{
    // The reference and the link text are made from the same letter as the coordinates, so state
    // can tell when an entry has ended up with the answers of another. A blank field gives an
    // entry too, without a rectangle and with "_" for its letter.
    const QString letter = letterOf(coordinates);
    return {AreaGeometry::fromCoordinatesText(coordinates),
            {std::nullopt, letter.toLower() + QStringLiteral(".html"), std::nullopt, letter},
            {false, false, true}};
}

// The words used by the pick step and by state. State lists changed colours in the order of this
// table, not in the order they were picked, so a new row here settles where its colour stands in
// the expected texts.
const std::pair<ColorRole, const char *> kRoles[] = {
    {ColorRole::Text, "text"},           {ColorRole::Link, "link"},
    {ColorRole::VisitedLink, "vlink"},   {ColorRole::ActiveLink, "alink"},
    {ColorRole::Background, "bgcolor"},
};

// Read by the toggle step and by state in the same way as the colours: "hint1 off" comes before
// "Frames on" even when Frames was switched first.
const std::pair<PageToggle, const char *> kToggleNames[] = {
    {PageToggle::hint1, "hint1"},           {PageToggle::border, "border"},
    {PageToggle::Frames, "Frames"},         {PageToggle::RetainPath, "RetainPath"},
    {PageToggle::ShowText, "ShowText"},
};

// The page settings a loaded page brings in the steps below.
PageSettings loadedSettings()
{
    // Starts from the default settings and gives each one named below a value that state will
    // report. The toggles left alone stay at their defaults, which is how a load can be seen to
    // put back a border that was switched on before.
    PageSettings settings;
    settings.hint1 = false;
    settings.Frames = true;
    settings.mapName = QStringLiteral("Plan");
    settings.outputFileName = QStringLiteral("holiday.html");
    settings.titleProposal = QStringLiteral("Holiday");
    settings.kind = PageKind::Html5;
    settings.scaleWithPicture = true;
    return settings;
}

// The map and the coordinates field as a window holds them, driven by one-word steps.
struct Session {
    // The list model is built on the map, so the map has to be declared first: members are
    // constructed in this order and destroyed in the reverse one.
    MapDocument map;
    AreaListModel list{map};
    // Starts filled in, so a first "add" needs no "type" before it and makes entry A.
    QString field = coordinatesOf(u'A');

    // Carries out one step, a verb and its arguments parted by single spaces. Rows count from 0.
    // The arguments are not checked, so a step must bring those its verb reads; only the verb
    // itself is, at the end of the chain.
    void run(const QString &step)
    {
        const QStringList words = step.split(u' ');
        const QString &verb = words[0];
        if (verb == u"type") {
            field = coordinatesOf(words[1][0]);
        } else if (verb == u"add") {
            // The field is blanked after the entry is made, so a second "add" without a "type"
            // between puts in an entry with no rectangle. That is enough for tests that only count
            // or name steps.
            map.addEntry(entryFor(field));
            field = QStringLiteral("   ,   ,   ,   ");
        } else if (verb == u"edit") {
            // What the window's Edit does: the entry's coordinates into the field, and the
            // entry out of the map.
            field = map.at(words[1].toInt()).geometry.coordinatesText();
            // The text has to be taken before this, because afterwards the same index means the
            // next entry or none at all.
            map.deleteEntry(words[1].toInt());
        } else if (verb == u"delete") {
            map.deleteEntry(words[1].toInt());
        } else if (verb == u"pick") {
            // A role word that is not in the table picks nothing, and the step then passes
            // silently.
            for (const auto &[role, name] : kRoles) {
                if (words[1] == QLatin1String(name))
                    map.setColor(role, colorOf(words[2]));
            }
        } else if (verb == u"move") {
            // Moves the left edge by one pixel, so the geometry surely differs and a step is made.
            // The entry must have a rectangle, since the result of rect() is used unchecked; one
            // added from a blanked field has none.
            const int index = words[1].toInt();
            AreaRect rect = *map.at(index).geometry.rect();
            ++rect.left;
            map.moveEntry(index, AreaGeometry(rect), MapDocument::Gesture::Drag);
        } else if (verb == u"toggle") {
            // toggleMember gives the settings field that belongs to a toggle, so the present value
            // can be read and its opposite set. Running the same step twice thus brings the
            // setting back, as two steps on the stack.
            for (const auto &[toggle, name] : kToggleNames) {
                if (words[1] == QLatin1String(name))
                    map.setToggle(toggle, !(map.settings().*toggleMember(toggle)));
            }
        } else if (verb == u"mapname") {
            map.setMapName(words[1]);
        } else if (verb == u"saveas") {
            map.setOutputFileName(words[1]);
        } else if (verb == u"html5") {
            // value(1) gives an empty string when the step is a bare "html5", which then means
            // unscaled; words[1] would be out of range there.
            map.setPageKind(PageKind::Html5, words.value(1) == u"scaled");
        } else if (verb == u"load") {
            // Only the background differs from the default colours. A link colour picked earlier
            // must therefore be gone after the load, and back after its undo.
            PageColors colors;
            colors.background = Session::colorOf(u"navy"_s);
            map.load({entryFor(coordinatesOf(u'C')), entryFor(coordinatesOf(u'D'))}, colors,
                     loadedSettings(), u"/pages/holiday.html"_s);
        } else if (verb == u"order") {
            // The position of the word in this list is cast straight to AreaOrder, so the four
            // words must stay in the order of its enumerators.
            static const QStringList whither = {u"up"_s, u"down"_s, u"top"_s, u"bottom"_s};
            map.reorderEntries(rowsOf(words[1]), AreaOrder(whither.indexOf(words[2])));
        } else if (verb == u"paste") {
            // "paste 1 E,F" puts E and F in so that E becomes row 1 and F row 2, with the entries
            // from row 1 on moved down behind them.
            QList<AreaEntry> entries;
            for (const QString &letter : words[2].split(u','))
                entries << entryFor(coordinatesOf(letter[0]));
            map.insertEntries(words[1].toInt(), entries, u"Paste"_s);
        } else if (verb == u"cut") {
            // The rows are those of the list before the cut: "cut 0,2,5" on A E F B C D takes out
            // A, F and D.
            map.deleteEntries(rowsOf(words[1]), u"Cut"_s);
        } else if (verb == u"change") {
            map.changeEntry(words[1].toInt(), entryFor(coordinatesOf(words[2][0])));
        } else if (verb == u"undo") {
            // With nothing left to undo, QUndoStack does nothing here, so a step list may run past
            // the start of the stack.
            map.undoStack().undo();
        } else if (verb == u"redo") {
            map.undoStack().redo();
        } else {
            // QFAIL marks the test as failed and returns from run alone; the caller goes on to its
            // next line.
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    // "0,2": rows 0 and 2.
    static QList<int> rowsOf(const QString &list)
    {
        QList<int> rows;
        for (const QString &row : list.split(u','))
            rows << row.toInt();
        return rows;
    }

    // Finds a value by trying which of these eight GetColor calls by the given name, so the steps
    // use the same colour words as the texts state produces. A name that none of them has gives
    // -1; to pick another colour in a step, add its value to the list.
    static ColorValue colorOf(const QString &name)
    {
        for (ColorValue value : {clBlack, clBlue, clPurple, clRed, clWhite, 0x00008000,
                                 0x00800000, 0x0000FFFF}) {
            if (GetColor(value) == name)
                return value;
        }
        return -1;
    }

    // "A B | field C | link=green | Frames on | map Plan": the entries by letter, in list
    // order, as the list model shows them, the field's letter ("_" when empty), and each
    // colour and setting not as at start. Every entry's answers are checked to be its own
    // on the way.
    QString state() const
    {
        // The letters come from the list model and the answers from the map at the same row, so a
        // model that has fallen behind the map shows up as an entry whose answers are not its own.
        QStringList entries;
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString shown = list.data(list.index(row), Qt::DisplayRole).toString();
            const AreaEntry &entry = map.at(row);
            const QString letter = letterOf(shown);
            // The model must show the entry's own coordinates, and the reference and link text
            // must carry the letter of those coordinates.
            const bool own = entry.geometry.coordinatesText() == shown
                             && entry.answers.reference == letter.toLower() + u".html"_s
                             && entry.answers.linkText == letter;
            entries << (own ? letter : letter + QStringLiteral("(answers not its own)"));
        }
        // The loop above goes by the model's length, so entries that only the map has would
        // otherwise pass unseen.
        if (list.rowCount() != map.count())
            entries << QStringLiteral("(list and map differ in length)");
        // An empty map joins to an empty string, which is why the expected text then begins with a
        // blank: " | field _".
        QString result = entries.join(u' ') + QStringLiteral(" | field ") + letterOf(field);
        // Freshly made colours and settings stand for the start values, so only what differs from
        // them is written and the expected texts stay short.
        const PageColors startColors;
        const PageSettings start;
        for (const auto &[role, name] : kRoles) {
            if (map.colors().of(role) != startColors.of(role))
                result += QStringLiteral(" | %1=%2").arg(name, GetColor(map.colors().of(role)));
        }
        const PageSettings &settings = map.settings();
        for (const auto &[toggle, name] : kToggleNames) {
            if (settings.*toggleMember(toggle) != start.*toggleMember(toggle))
                result += u" | %1 %2"_s.arg(QLatin1String(name),
                                            settings.*toggleMember(toggle) ? u"on"_s : u"off"_s);
        }
        if (settings.mapName != start.mapName)
            result += u" | map "_s + settings.mapName;
        if (settings.outputFileName != start.outputFileName)
            result += u" | save as "_s + settings.outputFileName;
        if (settings.titleProposal != start.titleProposal)
            result += u" | title "_s + settings.titleProposal;
        // Scaling is reported only together with HTML5; for another page kind a change to it would
        // not show in the text.
        if (settings.kind == PageKind::Html5)
            result += settings.scaleWithPicture ? u" | html5 scaled"_s : u" | html5"_s;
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
    void aMoveKeepsTheEntrysAnswers();
    void placingSeveralIsOneNamedStep();
    void everyStepSaysWhatItUndoes_data();
    void everyStepSaysWhatItUndoes();
    void everyChangeIsSignalledOnce();
    void aRunOfEntriesIsSignalledOnce();
    void cleanMeansWrittenByTheLastGenerate();
};

// Each row is a list of steps with the state expected after each. The first rows build on one
// another: a row copies the steps of the one before and goes on from where they end, so a change
// to an early list reaches the later ones as well.
void TestMapDocument::stepsAndTheirUndo_data()
{
    QTest::addColumn<Steps>("steps");

    // "edit 0" takes A out and leaves it in the field, and the "add" after it puts A at the end,
    // hence B A. Of the nine steps the two "type" ones touch only the field, so seven land on the
    // undo stack.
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

    // Seven undos take back the seven steps of the map. The eighth finds nothing to undo and must
    // leave the state as it is.
    Steps undoAll = building;
    undoAll << Steps{
        {"undo", "B | field _ | link=green"},
        {"undo", "B | field _"},
        {"undo", "B A | field _"},
        {"undo", "B | field _"},
        {"undo", "A B | field _"},
        {"undo", "A | field _"},
        {"undo", " | field _"},
        {"undo", " | field _"},
    };
    // Undo and redo leave the field as the user left it: Edit writing into it is the
    // window's doing, not a step of the map.
    QTest::newRow("undo runs back to the empty map and past it changes nothing") << undoAll;

    // Four redos bring back both adds, the edit and the second add of A. The delete and the two
    // colours stay undone, ready for the next row.
    Steps redoSome = undoAll;
    redoSome << Steps{
        {"redo", "A | field _"},
        {"redo", "A B | field _"},
        {"redo", "B | field _"},
        {"redo", "B A | field _"},
    };
    QTest::newRow("redo does the steps again in their order") << redoSome;

    // The new colour replaces the delete and the two colours that were still undone, so the redo
    // after it has nothing to do. The undos then take back the colour and the add of A.
    Steps branch = redoSome;
    branch << Steps{
        {"pick text red", "B A | field _ | text=red"},
        {"redo", "B A | field _ | text=red"},
        {"undo", "B A | field _"},
        {"undo", "B | field _"},
    };
    QTest::newRow("a new step after undoing drops the steps that were undone") << branch;

    QTest::newRow("undoing an edit puts the entry back at its place")
        << Steps{{"add", "A | field _"},       {"type B", "A | field B"},
                 {"add", "A B | field _"},     {"type C", "A B | field C"},
                 {"edit 0", "B | field A"},    {"undo", "A B | field A"},
                 {"redo", "B | field A"}};

    // The undo after it takes back the add, which shows that deleting row -1 put nothing on the
    // stack.
    QTest::newRow("deleting with nothing selected is no step")
        << Steps{{"add", "A | field _"}, {"delete -1", "A | field _"}, {"undo", " | field _"}};

    // hint1 is on at the start, so its first toggle turns it off. The last redo brings back the
    // oldest of the undone settings, not the latest.
    QTest::newRow("each setting is a step of its own, undone in turn")
        << Steps{{"add", "A | field _"},
                 {"toggle Frames", "A | field _ | Frames on"},
                 {"toggle hint1", "A | field _ | hint1 off | Frames on"},
                 {"mapname Plan", "A | field _ | hint1 off | Frames on | map Plan"},
                 {"saveas out.html",
                  "A | field _ | hint1 off | Frames on | map Plan | save as out.html"},
                 {"html5 scaled",
                  "A | field _ | hint1 off | Frames on | map Plan | save as out.html | html5 scaled"},
                 {"undo", "A | field _ | hint1 off | Frames on | map Plan | save as out.html"},
                 {"undo", "A | field _ | hint1 off | Frames on | map Plan"},
                 {"undo", "A | field _ | hint1 off | Frames on"},
                 {"undo", "A | field _ | Frames on"},
                 {"undo", "A | field _"},
                 {"redo", "A | field _ | Frames on"}};

    const Steps fourAreas = {
        {"add", "A | field _"},     {"type B", "A | field B"}, {"add", "A B | field _"},
        {"type C", "A B | field C"}, {"add", "A B C | field _"}, {"type D", "A B C | field D"},
        {"add", "A B C D | field _"},
    };
    // Rows given together keep their order among themselves: moving 2 and 3 up takes C and D past
    // B, and moving 0 and 1 down takes B and A past C. Four undos lead back to A B C D although
    // there are five order steps, because row 3 could go no lower and made no step.
    QTest::newRow("order steps move the rows given, each one step")
        << fourAreas + Steps{{"order 2,3 up", "A C D B | field _"},
                             {"order 0 bottom", "C D B A | field _"},
                             {"order 2,3 top", "B A C D | field _"},
                             {"order 3 down", "B A C D | field _"}, // at the bottom already
                             {"order 0,1 down", "C B A D | field _"},
                             {"undo", "B A C D | field _"},
                             {"undo", "C D B A | field _"},
                             {"undo", "A C D B | field _"},
                             {"undo", "A B C D | field _"},
                             {"redo", "A C D B | field _"}};
    // The changed entry G stays at row 1, where B was. One undo each takes back the change, the
    // cut of three scattered rows and the paste of two entries.
    QTest::newRow("several entries put in or taken out in one step; a change keeps the place")
        << fourAreas + Steps{{"paste 1 E,F", "A E F B C D | field _"},
                             {"cut 0,2,5", "E B C | field _"},
                             {"change 1 G", "E G C | field _"},
                             {"undo", "E B C | field _"},
                             {"undo", "A E F B C D | field _"},
                             {"undo", "A B C D | field _"},
                             {"redo", "A E F B C D | field _"}};

    // Navigate is the map name a new map has already, so the undo takes back the add instead.
    QTest::newRow("a setting given its own value again is no step")
        << Steps{{"add", "A | field _"},
                 {"mapname Navigate", "A | field _"},
                 {"undo", " | field _"}};

    // The load replaces entries, colours and settings together: green links and the border are
    // gone after it, and a single undo brings back all of them along with the old map name.
    QTest::newRow("a load is one step, and its undo brings back the map and every setting")
        << Steps{{"add", "A | field _"},
                 {"pick link green", "A | field _ | link=green"},
                 {"toggle border", "A | field _ | link=green | border on"},
                 {"mapname Site", "A | field _ | link=green | border on | map Site"},
                 {"load",
                  "C D | field _ | bgcolor=navy | hint1 off | Frames on | map Plan"
                  " | save as holiday.html | title Holiday | html5 scaled"},
                 {"undo", "A | field _ | link=green | border on | map Site"},
                 {"redo",
                  "C D | field _ | bgcolor=navy | hint1 off | Frames on | map Plan"
                  " | save as holiday.html | title Holiday | html5 scaled"}};
}

// The state is compared after each step and not only at the end, so a failure stops at the step
// that caused it. Each row starts with a Session of its own.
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
    // Later counts are taken relative to this one, so the adds above don't enter into them.
    const int steps = session.map.undoStack().count();

    session.map.moveEntry(0, AreaGeometry({2, 1, 10, 10}), MapDocument::Gesture::Nudge);
    session.map.moveEntry(0, AreaGeometry({3, 1, 10, 10}), MapDocument::Gesture::Nudge);
    session.map.moveEntry(0, AreaGeometry({3, 2, 11, 11}), MapDocument::Gesture::Nudge);
    QCOMPARE(session.map.undoStack().count(), steps + 1);

    // Nudging another entry starts a new step, though the gesture is the same as before. The two
    // drags of that entry then make a step each, which gives 1 + 1 + 2 = 4.
    session.map.moveEntry(1, AreaGeometry({3, 3, 20, 20}), MapDocument::Gesture::Nudge);
    session.map.moveEntry(1, AreaGeometry({4, 4, 30, 30}), MapDocument::Gesture::Drag);
    session.map.moveEntry(1, AreaGeometry({5, 5, 30, 30}), MapDocument::Gesture::Drag);
    QCOMPARE(session.map.undoStack().count(), steps + 4);

    // Goes back over all four steps at once to the state after the adds. The single redo that
    // follows must land on the last of the three nudges, since the merged step goes from the first
    // position to the final one.
    session.map.undoStack().setIndex(steps);
    QCOMPARE(session.map.at(0).geometry.rect(), (AreaRect{1, 1, 10, 10}));
    QCOMPARE(session.map.at(1).geometry.rect(), (AreaRect{2, 2, 20, 20}));
    session.map.undoStack().redo();
    QCOMPARE(session.map.at(0).geometry.rect(), (AreaRect{3, 2, 11, 11}));
}

void TestMapDocument::aMoveKeepsTheEntrysAnswers()
{
    MapDocument map;
    const AreaEntry entry{AreaGeometry::fromCoordinatesText(u"010,010,100,050"_s),
                          {"Shop", "shop.html", "Main", "Go"},
                          {true, true, true}};
    map.addEntry(entry);
    map.moveEntry(0, AreaGeometry({20, 30, 110, 60}), MapDocument::Gesture::Drag);

    // Only the geometry is changed in the expected entry, so comparing whole entries shows that
    // the move left the answers and flags alone.
    AreaEntry moved = entry;
    moved.geometry = AreaGeometry({20, 30, 110, 60});
    QCOMPARE(map.at(0), moved);
    QCOMPARE(map.at(0).geometry.coordinatesText(), QStringLiteral("020,030,110,060"));
    map.undoStack().undo();
    QCOMPARE(map.at(0), entry);
}

void TestMapDocument::placingSeveralIsOneNamedStep()
{
    Session session;
    session.run("add");
    session.run("type B");
    session.run("add");
    session.run("type C");
    session.run("add");
    // Each geometry belongs to the row at the same position in the list {0, 2}: the second one
    // here is for entry C, and B in between is not involved.
    const QList<AreaGeometry> before{session.map.at(0).geometry, session.map.at(2).geometry};
    const int steps = session.map.undoStack().count();

    session.map.placeEntries({0, 2}, before, u"Align left"_s);
    QCOMPARE(session.map.undoStack().count(), steps); // nothing changed, no step

    const QList<AreaGeometry> placed{AreaGeometry({5, 5, 9, 9}), AreaGeometry({5, 20, 9, 29})};
    session.map.placeEntries({0, 2}, placed, u"Align left"_s);
    // Differs from the placing before only in the left edge of the first entry, and has the same
    // name. It must still be a separate step, so the first undo leads back to the geometries in
    // placed and the second to those in before.
    session.map.placeEntries({0, 2}, {AreaGeometry({6, 5, 9, 9}), placed.at(1)}, u"Align left"_s);
    QCOMPARE(session.map.undoStack().count(), steps + 2); // steps of their own, not merged
    QCOMPARE(session.map.undoStack().undoText(), u"Align left"_s);
    session.map.undoStack().undo();
    QCOMPARE(session.map.at(0).geometry, placed.at(0));
    QCOMPARE(session.map.at(2).geometry, placed.at(1));
    QCOMPARE(session.map.at(0).answers.linkText, u"A"_s);
    session.map.undoStack().undo();
    QCOMPARE(session.map.at(0).geometry, before.at(0));
    QCOMPARE(session.map.at(2).geometry, before.at(1));
}

// The steps count rows from 0 while the texts count areas from 1, so "delete 1" reads "Delete area
// 2". With several rows the text gives their number instead of a place. The second "html5" step
// changes nothing but the scaling and is named after that.
void TestMapDocument::everyStepSaysWhatItUndoes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text"); // of the last step

    QTest::newRow("add") << QStringList{"add"} << "Add area 1";
    QTest::newRow("add a third") << QStringList{"add", "add", "add"} << "Add area 3";
    QTest::newRow("delete") << QStringList{"add", "add", "delete 1"} << "Delete area 2";
    QTest::newRow("move") << QStringList{"add", "move 0"} << "Move area 1";
    QTest::newRow("text colour") << QStringList{"pick text navy"} << "Text colour Navy";
    QTest::newRow("visited link colour")
        << QStringList{"pick vlink green"} << "Visited link colour Green";
    QTest::newRow("a toggle put down") << QStringList{"toggle Frames"} << "Uses frames on";
    QTest::newRow("a toggle put up")
        << QStringList{"toggle hint1"} << "Statusbar Hint (JavaScript) off";
    QTest::newRow("map name") << QStringList{"mapname Plan"} << "Map name Plan";
    QTest::newRow("output name") << QStringList{"saveas out.html"} << "Save as out.html";
    QTest::newRow("page kind") << QStringList{"html5"} << "HTML5 page";
    QTest::newRow("scaling")
        << QStringList{"html5", "html5 scaled"} << "Scale the map with the picture on";
    QTest::newRow("load by the page's file name") << QStringList{"load"} << "Load holiday.html";
    QTest::newRow("order of one") << QStringList{"add", "add", "order 1 up"} << "Move area 2 up";
    QTest::newRow("order of several")
        << QStringList{"add", "add", "add", "order 1,2 top"} << "Move 2 areas to the top";
    QTest::newRow("paste of one, named by its place")
        << QStringList{"add", "paste 0 E"} << "Paste area 1";
    QTest::newRow("paste of several") << QStringList{"paste 0 E,F"} << "Paste 2 areas";
    QTest::newRow("cut") << QStringList{"add", "add", "cut 0,1"} << "Cut 2 areas";
    QTest::newRow("change") << QStringList{"add", "change 0 E"} << "Change area 1";
}

void TestMapDocument::everyStepSaysWhatItUndoes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);

    Session session;
    for (const QString &step : steps)
        session.run(step);
    // Each step of a row has to put exactly one step on the stack. "type", which touches only the
    // field, or a step that changes nothing can't be used in this table.
    QCOMPARE(session.map.undoStack().count(), steps.size());
    QCOMPARE(session.map.undoStack().undoText(), text);
}

void TestMapDocument::everyChangeIsSignalledOnce()
{
    // The spies must be in place before the first change, since they record only what is emitted
    // after they are made.
    MapDocument map;
    QSignalSpy inserted(&map, &MapDocument::entriesInserted);
    QSignalSpy removed(&map, &MapDocument::entriesRemoved);
    QSignalSpy changed(&map, &MapDocument::entryChanged);
    QSignalSpy reset(&map, &MapDocument::entriesReset);
    QSignalSpy colors(&map, &MapDocument::colorsChanged);
    QSignalSpy settings(&map, &MapDocument::settingsChanged);

    map.addEntry(entryFor(coordinatesOf(u'A')));
    map.addEntry(entryFor(coordinatesOf(u'B')));
    map.moveEntry(1, AreaGeometry({9, 9, 99, 99}), MapDocument::Gesture::Drag);
    map.moveEntry(1, AreaGeometry({9, 9, 99, 99}), MapDocument::Gesture::Drag); // no change, no step
    map.deleteEntry(0);
    map.setColor(ColorRole::Link, clRed);
    map.setColor(ColorRole::Link, clRed);
    map.setToggle(PageToggle::border, true);
    map.setToggle(PageToggle::border, true);
    map.setMapName(u"Navigate"_s); // as it is
    // Differs from the map in its entries and its link colour, but is handed the settings the map
    // has at that moment.
    map.load({entryFor(coordinatesOf(u'C'))}, PageColors{}, map.settings(), u"a.html"_s);

    // The link colour and the load make the two colour signals. Settings are signalled for the
    // border alone, as the load brought the same ones. The seven steps are two adds, a move, a
    // delete, a colour, a toggle and the load.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.at(1).at(0).toInt(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 0);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(colors.size(), 2);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(map.undoStack().count(), 7);
}

// Runs of entries put in or taken out together, as a paste or a delete of many and their
// undo and redo, are signalled once a run, so that views follow them at once.
void TestMapDocument::aRunOfEntriesIsSignalledOnce()
{
    using Run = QPair<int, int>;
    MapDocument map;
    for (QChar name : u"ABCDEF"_s)
        map.addEntry(entryFor(coordinatesOf(name)));
    // Made after the six adds, so these are not among the recorded signals.
    QSignalSpy inserted(&map, &MapDocument::entriesInserted);
    QSignalSpy removed(&map, &MapDocument::entriesRemoved);
    // Reads each signal as a pair of first row and number of rows, not first and last: (3, 3)
    // stands for rows 3, 4 and 5. The spy is emptied afterwards, so that each comparison sees only
    // the signals since the one before.
    const auto runs = [](QSignalSpy &spy) {
        QList<Run> taken;
        for (const QList<QVariant> &signal : std::as_const(spy))
            taken << Run(signal.at(0).toInt(), signal.at(1).toInt());
        spy.clear();
        return taken;
    };
    const QList<AreaEntry> before = map.entries();

    map.insertEntries(1, {entryFor(coordinatesOf(u'X')), entryFor(coordinatesOf(u'Y'))}, u"Paste"_s);
    QCOMPARE(runs(inserted), QList{Run(1, 2)});
    map.undoStack().undo();
    QCOMPARE(runs(removed), QList{Run(1, 2)});
    QCOMPARE(map.entries(), before);

    // Row 2 stays and splits the rows into two runs. The later run goes first, because taking out
    // rows 0 and 1 beforehand would shift rows 3 to 5. The undo works the other way round: once
    // rows 0 and 1 are back, row 3 is again the right place for the rest.
    map.deleteEntries({0, 1, 3, 4, 5}, u"Delete"_s);
    QCOMPARE(runs(removed), (QList{Run(3, 3), Run(0, 2)}));
    QCOMPARE(map.count(), 1);
    QCOMPARE(map.undoStack().undoText(), u"Delete 5 areas"_s);
    map.undoStack().undo();
    QCOMPARE(runs(inserted), (QList{Run(0, 2), Run(3, 3)}));
    QCOMPARE(map.entries(), before);
    map.undoStack().redo();
    QCOMPARE(runs(removed), (QList{Run(3, 3), Run(0, 2)}));
}

// QUndoStack compares its present position with the one marked by setClean. Undoing past the mark
// makes the map unclean, and redoing back to it makes it clean again, with no further call to
// setClean.
void TestMapDocument::cleanMeansWrittenByTheLastGenerate()
{
    MapDocument map;
    QVERIFY(map.undoStack().isClean());
    map.addEntry(entryFor(coordinatesOf(u'A')));
    QVERIFY(!map.undoStack().isClean());
    map.undoStack().setClean();
    // Were this to push a step, the stack would move off the mark and the next check would fail.
    map.setColor(ColorRole::Text, clBlack); // as it is: no change
    QVERIFY(map.undoStack().isClean());
    map.undoStack().undo();
    QVERIFY(!map.undoStack().isClean());
    map.undoStack().redo();
    QVERIFY(map.undoStack().isClean());
}

// Runs the tests with a QCoreApplication only, so they need no display.
QTEST_GUILESS_MAIN(TestMapDocument)
#include "tst_mapdocument.moc"

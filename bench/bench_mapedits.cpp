// Times the map's edits as the user feels them: one Add through the main window (the
// command, the entry list's update and its next paint) into a map that already holds
// 100,000 entries against one into an empty map, and the undo and redo of one step at
// 100,000 entries against the same at 1,000; the undo of a paste of 10,000 areas against
// the undo of a paste of 100, a hundred times, and a paste of 100,000 areas against a
// paste of 1,000, a hundred times, each through the Paste command and the list's paint.
// Rounds alternate between the windows, so a busy spell hits both.

#include "timing.h"

#include "app/entrylistview.h"
#include "app/mainfrm.h"
#include "map/areaentry.h"
#include "app/coordinatesedit.h"
#include "page/classicarea.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>

using namespace quillet;

namespace {

constexpr int kRounds = 11;
constexpr int kEditsPerRound = 50;
constexpr int kPasteRounds = 5;

// Every prompt answered as proposed; nothing else is asked on these paths.
class ProposingDialogs final : public Dialogs {
public:
    QString prompt(const QString &, const QString &, const QString &defaultText) override
    {
        return defaultText;
    }
    void information(const QString &) override {}
    bool confirm(const QString &, const QString &) override { return false; }
    void error(const QString &) override {}
    std::optional<QString> chooseFileName(const QString &, const QString &,
                                          const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
};

struct Window {
    ProposingDialogs dialogs;
    TMainFrm frm{&dialogs};
    EntryListView &list = *frm.findChild<EntryListView *>(QStringLiteral("Navig"));
    CoordinatesEdit &coords = *frm.findChild<CoordinatesEdit *>(QStringLiteral("coords"));

    explicit Window(int entries)
    {
        QList<AreaEntry> map;
        for (int i = 0; i < entries; ++i)
            map << AreaEntry{AreaGeometry({i % 1000, 0, 999, 999}),
                             {QStringLiteral("Room"), QStringLiteral("room.html"), std::nullopt,
                              std::nullopt},
                             {true, false, true}};
        MapDocument &document = frm.document();
        document.load(map, document.colors(), document.settings(), QStringLiteral("map.html"));
        frm.show();
        settle();
    }

    void settle()
    {
        QApplication::processEvents();
        list.viewport()->repaint();
    }

    // Median nanoseconds of one run of step, followed by the list's update and paint.
    double timeEach(const auto &step)
    {
        QList<double> samples;
        for (int i = 0; i < kEditsPerRound; ++i)
            samples << double(timeNs([&] {
                step();
                settle();
            }));
        return median(samples);
    }

    // Nanoseconds of a paste of count areas, and of its undo, each until the list is
    // painted.
    std::pair<qint64, qint64> timePaste(int count)
    {
        QList<AreaEntry> areas;
        for (int i = 0; i < count; ++i)
            areas << AreaEntry{AreaGeometry({i % 1000, 0, 999, 999}),
                               {QStringLiteral("Room"), QStringLiteral("room.html"), std::nullopt,
                                std::nullopt},
                               {true, false, true}};
        QApplication::clipboard()->setText(classicAreaLines(areas));
        QAction &paste = *frm.findChild<QAction *>(QStringLiteral("paste"));
        const int before = frm.document().count();
        const qint64 pasted = timeNs([&] {
            paste.trigger();
            settle();
        });
        const qint64 undone = timeNs([&] {
            frm.document().undoStack().undo();
            settle();
        });
        if (frm.document().count() != before || list.model()->rowCount() != before)
            std::printf("the paste of %d areas was not undone\n", count);
        return {pasted, undone};
    }

    double timeAdd()
    {
        return timeEach([this] {
            coords.setCoordinatesText(QStringLiteral("010,010,100,050"));
            frm.Win95Button1Click();
        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Window empty(0);
    Window thousand(1000);
    Window large(100000);

    QList<double> addRatios;
    QList<double> undoRatios;
    QList<double> redoRatios;
    for (int round = 0; round < kRounds; ++round) {
        const double smallAdd = empty.timeAdd();
        addRatios << large.timeAdd() / smallAdd;
        thousand.timeAdd(); // steps of its own to undo and redo, as the large map has
        const auto undo = [](Window &w) {
            return w.timeEach([&w] { w.frm.document().undoStack().undo(); });
        };
        const auto redo = [](Window &w) {
            return w.timeEach([&w] { w.frm.document().undoStack().redo(); });
        };
        const double smallUndo = undo(thousand);
        undoRatios << undo(large) / smallUndo;
        const double smallRedo = redo(thousand);
        redoRatios << redo(large) / smallRedo;
    }
    // The pastes go into the thousand entries' map, after its last entry.
    QList<double> bulkUndoRatios;
    QList<double> bulkPasteRatios;
    for (int round = 0; round < kPasteRounds; ++round) {
        thousand.list.selectionModel()->clear();
        qint64 smallUndo = 0;
        qint64 smallPaste = 0;
        for (int i = 0; i < 100; ++i)
            smallUndo += thousand.timePaste(100).second;
        bulkUndoRatios << double(thousand.timePaste(10000).second) / double(smallUndo);
        for (int i = 0; i < 100; ++i)
            smallPaste += thousand.timePaste(1000).first;
        bulkPasteRatios << double(thousand.timePaste(100000).first) / double(smallPaste);
    }
    printFigure("add at 100,000 entries / add into an empty map", addRatios, 1.5);
    printFigure("undo at 100,000 entries / at 1,000", undoRatios, 1.5);
    printFigure("redo at 100,000 entries / at 1,000", redoRatios, 1.5);
    printFigure("undo of a paste of 10,000 areas / of 100 areas, 100 times", bulkUndoRatios, 1.5);
    printFigure("paste of 100,000 areas / of 1,000 areas, 100 times", bulkPasteRatios, 1.5);
    return 0;
}

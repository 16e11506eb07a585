// Picking the page colours in the main window: role labels, background sample, colour grid.

#include "app/mainfrm.h"
#include "colours/colorgrid.h"
#include "colours/colorgridgeometry.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "platform/gridcolors.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QTest>

using namespace quillet;
using quillet::test::ui;
using quillet::test::ScriptedDialogs;

namespace {

// Each test opens a fresh main window, chooses a role by clicking its label or the background
// sample, clicks or drags over the colour grid, and compares all five role colours with the
// expected list. The names in the enum are cell numbers, and the same number indexes kGridColors,
// so one value says both where to click and which colour must arrive. A pick goes to the role
// chosen last, or to the text role if none was clicked. The grid's mark and the document's undo
// stack are checked as further results of the same pick.
enum Cell { kBlack = 0, kMaroon = 1, kNavy = 4, kSilver = 7, kRed = 9, kLime = 10, kBlue = 12 };

// The dialogs are declared before the window because the window is given their address: members
// are built in this order and destroyed in reverse, so the window never outlives them.
struct Window {
    ScriptedDialogs dialogs;
    TMainFrm frm{&dialogs};

    Window() { frm.show(); }

    // The point is used as a position inside the grid widget, so it needs no mapping to the
    // window.
    QPoint cellCentre(int cell) const { return gridCellRect(cell).center(); }

    void clickCell(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(ui(frm).ColorGrid1, button, {}, cellCentre(cell));
    }

    // The five roles as the page will name them: text, link, visited, active, background.
    QList<ColorValue> roles() const
    {
        // The order is the contract for the tests: the index column, kStartRoles and mid(0, 4)
        // rely on the four labels coming first and the background last.
        return {ui(frm).text->fontColor(), ui(frm).link->fontColor(), ui(frm).vlink->fontColor(),
                ui(frm).alink->fontColor(), ui(frm).bgcolor->brushColor()};
    }
};

// In the order of roles(): text is cell 0, link 12, visited 5, active 9 and background 15.
const QList<ColorValue> kStartRoles = {kGridColors[0], kGridColors[12], kGridColors[5],
                                       kGridColors[9], kGridColors[15]};

} // namespace

class TestColourRoles : public QObject {
    Q_OBJECT
private slots:
    void startsWithThePageDefaults();
    void aCellColoursTheCurrentRole_data();
    void aCellColoursTheCurrentRole();
    void theCellOfTheRolesOwnColourChangesNothing();
    void theBackgroundTakesTheCellWhileLabelsKeepTheirs();
    void aDragAssignsEachCellInTurnAndTheLastWins();
    void rightAndMiddleClicksChangeNothing();
    void choosingARoleMarksTheColourItHolds();
    void aPickAfterAnUndoApplies();
    void eachPickIsAStepNamedByRoleAndColour();
    void aClickOnALabelGoesToTheLabelNotTheSample();
};

void TestColourRoles::startsWithThePageDefaults()
{
    Window w;
    QCOMPARE(w.roles(), kStartRoles);
    QCOMPARE(ui(w.frm).Selected->text(), QStringLiteral("Text"));
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), 0);
    QVERIFY(!ui(w.frm).text->font().underline());
    QVERIFY(ui(w.frm).link->font().underline());
    QVERIFY(ui(w.frm).vlink->font().underline());
    QVERIFY(ui(w.frm).alink->font().underline());
}

// Qt Test calls this before the test of the same name and then runs that test once for each row.
// The index column is the role's position in roles().
void TestColourRoles::aCellColoursTheCurrentRole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    // An empty role means no click, so this row shows which role is current in a new window.
    QTest::newRow("Text, chosen at start") << "" << 0 << "Text";
    QTest::newRow("Link") << "link" << 1 << "Link";
    QTest::newRow("Visited Link") << "vlink" << 2 << "Visited Link";
    QTest::newRow("Active Link") << "alink" << 3 << "Active Link";
    QTest::newRow("the sample outside the labels") << "bgcolor" << 4 << "Background Color";
}

void TestColourRoles::aCellColoursTheCurrentRole()
{
    QFETCH(QString, role);
    QFETCH(int, index);
    QFETCH(QString, caption);
    Window w;
    if (!role.isEmpty()) {
        auto *control = w.frm.findChild<QWidget *>(role);
        // Two pixels in from the bottom right corner lies on the control itself. On the sample,
        // which has the labels in front of it, this corner is clear of them.
        QTest::mouseClick(control, Qt::LeftButton, {},
                          control->rect().bottomRight() - QPoint(2, 2));
        // The caption label must be resized to its new text, or a longer caption such as
        // "Background Color" would be cut off.
        QCOMPARE(ui(w.frm).Selected->width(), ui(w.frm).Selected->sizeHint().width());
    }
    QCOMPARE(ui(w.frm).Selected->text(), caption);
    w.clickCell(kRed);
    QList<ColorValue> expected = kStartRoles;
    // One entry is replaced and the whole list compared, so a pick that also reached another role
    // would fail. For Link, entry 1 goes from cell 12 to cell 9 and the other four stay.
    expected[index] = kGridColors[kRed];
    QCOMPARE(w.roles(), expected);
}

void TestColourRoles::theCellOfTheRolesOwnColourChangesNothing()
{
    Window w;
    w.clickCell(kBlack);
    QCOMPARE(w.roles(), kStartRoles);
    QTest::mouseClick(ui(w.frm).link, Qt::LeftButton);
    w.clickCell(kBlue);
    QCOMPARE(w.roles(), kStartRoles);
    // Both picks named the colour already held, cell 0 for text and cell 12 for link, so neither
    // may leave an empty step to undo.
    QCOMPARE(w.frm.document().undoStack().count(), 0);
}

void TestColourRoles::theBackgroundTakesTheCellWhileLabelsKeepTheirs()
{
    Window w;
    // This point on the sample is clear of the labels, so the click chooses the background and not
    // a label's role.
    QTest::mouseClick(ui(w.frm).bgcolor, Qt::LeftButton, {}, QPoint(140, 90));
    w.clickCell(kNavy);
    QCOMPARE(ui(w.frm).bgcolor->brushColor(), kGridColors[kNavy]);
    QCOMPARE(w.roles().mid(0, 4), kStartRoles.mid(0, 4));
    // The grid's mark says which kind of colour the pick sets.
    QVERIFY(ui(w.frm).ColorGrid1->choosingBackground());
    QTest::mouseClick(ui(w.frm).link, Qt::LeftButton);
    QVERIFY(!ui(w.frm).ColorGrid1->choosingBackground());
}

void TestColourRoles::aDragAssignsEachCellInTurnAndTheLastWins()
{
    Window w;
    QList<ColorValue> seen;
    // The slot reads the label and not the grid, so the comparison holds only if the window has
    // already applied the colour when this slot runs.
    QObject::connect(ui(w.frm).ColorGrid1, &TColorGrid::colorPicked, &w.frm,
                     [&] { seen << ui(w.frm).text->fontColor(); });
    const int path[] = {kMaroon, 2, 3, kNavy, 12};
    QTest::mousePress(ui(w.frm).ColorGrid1, Qt::LeftButton, {}, w.cellCentre(path[0]));
    // The first move stays on the pressed cell. Five colours are expected from one press, five
    // moves and a release, so staying on a cell must not pick it again.
    for (int cell : path)
        QTest::mouseMove(ui(w.frm).ColorGrid1, w.cellCentre(cell));
    QTest::mouseRelease(ui(w.frm).ColorGrid1, Qt::LeftButton, {}, w.cellCentre(12));
    QList<ColorValue> expected;
    for (int cell : path)
        expected << kGridColors[cell];
    QCOMPARE(seen, expected);
    QCOMPARE(ui(w.frm).text->fontColor(), kGridColors[12]);
}

void TestColourRoles::rightAndMiddleClicksChangeNothing()
{
    Window w;
    w.clickCell(kRed, Qt::RightButton);
    w.clickCell(kLime, Qt::MiddleButton);
    QCOMPARE(w.roles(), kStartRoles);
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), 0);
}

void TestColourRoles::choosingARoleMarksTheColourItHolds()
{
    Window w;
    // This moves the mark off cell 0 first, so that the later moves to 9 and 15 can only come from
    // choosing a role.
    w.clickCell(kSilver);
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), int(kSilver));
    QTest::mouseClick(ui(w.frm).alink, Qt::LeftButton);
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), int(kRed));
    QTest::mouseClick(ui(w.frm).bgcolor, Qt::LeftButton, {}, QPoint(140, 90));
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), 15);
    // Choosing a role moves the mark and leaves the colours alone.
    QCOMPARE(ui(w.frm).alink->fontColor(), kStartRoles[3]);
    QCOMPARE(ui(w.frm).bgcolor->brushColor(), kStartRoles[4]);
}

// The grid keeps no choice of its own that an undo leaves behind.
void TestColourRoles::aPickAfterAnUndoApplies()
{
    Window w;
    QTest::mouseClick(ui(w.frm).link, Qt::LeftButton);
    w.clickCell(kNavy);
    QCOMPARE(ui(w.frm).link->fontColor(), kGridColors[kNavy]);
    // Without an active window there may be no focus widget, and the undo key would have nowhere
    // to go.
    w.frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.frm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ui(w.frm).link->fontColor(), kStartRoles[1]);
    // The undo has to move the mark back as well, from cell 4 to the link's first colour at cell
    // 12.
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), int(kBlue));
    // The same cell is clicked again on purpose: a grid that still held cell 4 as its choice could
    // take this for no change.
    w.clickCell(kNavy);
    QCOMPARE(ui(w.frm).link->fontColor(), kGridColors[kNavy]);
    QCOMPARE(ui(w.frm).ColorGrid1->foregroundIndex(), int(kNavy));
}

void TestColourRoles::eachPickIsAStepNamedByRoleAndColour()
{
    Window w;
    w.clickCell(kNavy);
    QCOMPARE(w.frm.document().undoStack().undoText(), QStringLiteral("Text colour Navy"));
    QTest::mouseClick(ui(w.frm).bgcolor, Qt::LeftButton, {}, QPoint(140, 90));
    w.clickCell(kLime);
    QCOMPARE(w.frm.document().undoStack().undoText(), QStringLiteral("Background colour Lime"));
    // Picks for different roles are not merged, so each can be undone alone.
    QCOMPARE(w.frm.document().undoStack().count(), 2);
}

void TestColourRoles::aClickOnALabelGoesToTheLabelNotTheSample()
{
    Window w;
    // childAt expects a point in the group box's coordinates, which is what geometry() gives for a
    // direct child.
    QWidget *hit = ui(w.frm).GroupBox2->childAt(ui(w.frm).vlink->geometry().center());
    QCOMPARE(hit, ui(w.frm).vlink);
    // Five pixels right of the label's edge the hit must fall through to the sample behind it.
    hit = ui(w.frm).GroupBox2->childAt(ui(w.frm).vlink->geometry().topRight() + QPoint(5, 0));
    QCOMPARE(hit, ui(w.frm).bgcolor);
}

QTEST_MAIN(TestColourRoles)
#include "tst_colourroles.moc"

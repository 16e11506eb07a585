// The main window driven as a user drives it, with every question scripted.

#include "app/coordinatesedit.h"
#include "app/entrylistview.h"
#include "app/mainfrm.h"
#include "colours/colorgrid.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "filepanel/filepanel.h"
#include "page/classicarea.h"
#include "platformui/beep.h"
#include "mainfrmcontrols.h"
#include "scripteddialogs.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStyle>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace quillet;
using quillet::test::ui;
using quillet::test::Question;
using quillet::test::ScriptedDialogs;

namespace {

// Builds the question a test expects to find in dialogs.asked(), so caption, text and proposed
// default are compared together, not the text alone.
Question prompt(const QString &caption, const QString &text, const QString &defaultText)
{
    return {Question::Kind::Prompt, caption, text, defaultText};
}

// Four groups of three characters with commas between, fifteen in all. A digit not yet entered
// shows as a space, so an empty field still has its three commas and is not an empty string.
const QString kEmptyCoordinates = QStringLiteral("   ,   ,   ,   ");
// Typing the twelve digits 010010100050 gives this text, because the field puts in the commas
// itself.
const QString kCoordinates = QStringLiteral("010,010,100,050");

// The coordinates are the proposed description, so a test that accepts this prompt finds them
// again in the text link and in the writeit() call of the area line.
Question descriptionPrompt(const QString &coordinates)
{
    return prompt("Statusbar", "Description to be shown in statusbar", coordinates);
}
// Accepting this default is why the expected lines of accepted entries carry HREF="index.html".
const Question kReferencePrompt =
    prompt("Reference", "The file linked to the map:", "index.html");
// Comes between the reference and the link text, and just when the Frames toggle is down.
const Question kFramePrompt = prompt("Frame", "The frame in which to show the file", "Main");
// The proposal is the answer given to the description prompt, not the coordinates as such: after
// "Home" is typed there, "Home" is proposed here.
Question linkTextPrompt(const QString &description)
{
    return prompt("Text link", "The text for this link on the bottom of the page", description);
}

// A shown, active main window whose questions go to a script.
struct Window {
    // Must stay declared before frm. The window gets the address of this script when it is built,
    // and members are destroyed in reverse order, so the script outlives the window that asks it.
    ScriptedDialogs dialogs;
    TMainFrm frm{&dialogs};

    // Opens the window the way a user meets it. The tests send real key and mouse events and
    // compare QApplication::focusWidget(), which needs an active window.
    Window()
    {
        frm.show();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm)); // its keys and shortcuts work only then
    }

    // Types digit by digit, which counts as a change by the user: the field then checks its text
    // on Enter or when the focus is to leave. A second call goes on where the first stopped, so
    // "0100" followed by "10100050" gives 010,010,100,050.
    void typeCoordinates(const QString &digits)
    {
        ui(frm).coords->setFocus();
        QTest::keyClicks(ui(frm).coords, digits);
    }

    // A true mouse click and not a direct call, because the move of the focus away from the
    // coordinates field is part of what is tested. If the field refuses to let go, the button must
    // not be pressed.
    void clickAdd() { QTest::mouseClick(ui(frm).Win95Button1, Qt::LeftButton); }

    // The entry list as it shows, and the lines of the map that a page would carry.
    QStringList navigLines() const
    {
        // Read from the model of the view and not from the document, so a test can compare this
        // with areaLines() and notice when list and document have drifted apart.
        const QAbstractItemModel &list = *ui(frm).Navig->model();
        QStringList lines;
        for (int row = 0; row < list.rowCount(); ++row)
            lines << list.index(row, 0).data().toString();
        return lines;
    }

    // Renders the document's entries as their AREA tags in document order. The index here
    // therefore matches the row in navigLines() as long as both are in step.
    QStringList areaLines()
    {
        QStringList lines;
        for (const AreaEntry &entry : frm.document().entries())
            lines << classicAreaLine(entry);
        return lines;
    }

    // An entry without a text link gives a null string instead of being skipped, so the result has
    // one line per entry and its size can be compared with the other lists.
    QStringList textLinks()
    {
        QStringList lines;
        for (const AreaEntry &entry : frm.document().entries())
            lines << classicTextLink(entry).value_or(QString());
        return lines;
    }

    // Lets the tests check that Edit and Delete leave no row selected, so that a second command
    // cannot hit the entry that moved up into the freed row.
    int selectedRows() const { return int(ui(frm).Navig->selectionModel()->selectedRows().size()); }

    // Adds one entry for these coordinates, written into the field, with every prompt
    // accepted as proposed.
    void addAccepted(const QString &coordinates)
    {
        // Text set this way is not held to the check that typed text gets. "020,   ,   ,   " can
        // be added through here, while a typed "0100" brings up the error about invalid input.
        ui(frm).coords->setCoordinatesText(coordinates);
        // Three answers fit the toggles as they stand at the start: description, reference and
        // link text. With Frames down a fourth prompt comes, and with hint1 and ShowText up just
        // the reference is left, so such tests must script their own answers. The script has to be
        // filled before the click, because the prompts are asked during it.
        dialogs.accept().accept().accept();
        clickAdd();
    }

    // Selects a row by a press without a release. A release over the list would start the wait
    // that ends in the popup menu, and an open menu would take the keys that the test sends next.
    // The press also moves the focus to the list.
    void select(int row)
    {
        const QRect line = ui(frm).Navig->visualRect(ui(frm).Navig->model()->index(row, 0));
        QTest::mousePress(ui(frm).Navig->viewport(), Qt::LeftButton, {}, line.center());
        // ListPop is null until the menu has been opened once, hence the check.
        if (ui(frm).ListPop)
            ui(frm).ListPop->hide();
    }
};

} // namespace

// Qt Test runs the private slots in their order here. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. The tests build their own Window, so
// they share no entries, toggles or undo steps. What belongs to the whole process, such as the
// beep action and the current directory, is put back by the test that changes it.
class TestMainFrm : public QObject {
    Q_OBJECT
private slots:
    void startsFromTheDesign();
    void controlsStandWhereTheDesignPutsThem_data();
    void controlsStandWhereTheDesignPutsThem();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void togglePicturesKeepTheirBlack_data();
    void togglePicturesKeepTheirBlack();
    void buttonsAreSeenByAccessibilityTools_data();
    void buttonsAreSeenByAccessibilityTools();
    void hintsShowAlmostAtOnceOnTogglesAndBrowseOnly();
    void closingWithNothingUnsavedAsksNothing();
    void closingWithUnsavedWorkAsks_data();
    void closingWithUnsavedWorkAsks();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void undoInATextFieldUndoesItsTypingFirst_data();
    void undoInATextFieldUndoesItsTypingFirst();
    void aNameFieldIsOneStepWhenItsEditingEnds_data();
    void aNameFieldIsOneStepWhenItsEditingEnds();
    void aToggleIsAStepThatUndoPutsBack();
    void undoOfAnEditRestoresTheField();
    void tabVisitsTheDesignStopsThenTheMouseControls();
    void aClickOnAToggleOrAColourLeavesTheFocus();
    void fieldsAndListsAreNamedForScreenReaders_data();
    void fieldsAndListsAreNamedForScreenReaders();
    void nameFieldsTakeTextAsAPromptDoes_data();
    void nameFieldsTakeTextAsAPromptDoes();
    void enterInTheFolderListOpensTheFolder();
    void shiftF10OpensTheListMenuInTheWindowFont();

    void addWithTogglesAsAtStart();
    void addWithFramesDown();
    void addWithEveryToggleUp();
    void addIsNotPressedWhileTheFieldRefusesTheFocus();
    void enterAfterTypingChecksTheFieldInsteadOfAdding();
    void escapeInTheFieldPutsBackItsText();
    void acceleratorsPressAddAndGenerate();
    void enterThatNoControlTakesRunsAdd_data();
    void enterThatNoControlTakesRunsAdd();

    void editTakesTheSelectedEntryBack();
    void enterAfterEditAddsTheEntryAgain();
    void editWithNothingSelectedReports();
    void deleteKeepsTheListsInStep();
    void deleteWithNothingSelectedChangesNothing();
    void releaseOverTheListOpensTheMenu_data();
    void releaseOverTheListOpensTheMenu();
    void oneItemIsFocusedAtATime();
};

void TestMainFrm::startsFromTheDesign()
{
    Window w;
    TMainFrm &frm = w.frm;
    QCOMPARE(frm.windowTitle(), QStringLiteral("Quillet"));
    QCOMPARE(frm.size(), QSize(490, 388));
    // pos() counts the window frame and size() does not, so the two lines measure different
    // rectangles.
    QCOMPARE(frm.pos(), QPoint(200, 99));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    QCOMPARE(frm.minimumSize(), frm.maximumSize());
    // The hint is a mask of two bits, so this fails if either the minimise or the maximise button
    // is present.
    QVERIFY(!(frm.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(!frm.windowIcon().isNull());

    QCOMPARE(ui(frm).Navig->model()->rowCount(), 0);
    QCOMPARE(frm.document().count(), 0);
    QCOMPARE(ui(frm).coords->coordinatesText(), kEmptyCoordinates);
    QCOMPARE(ui(frm).MapName->text(), QStringLiteral("Navigate"));
    QCOMPARE(ui(frm).filename1->text(), QString());
    QCOMPARE(ui(frm).Masks->currentText(), QStringLiteral("*.*"));
    QCOMPARE(ui(frm).Fileedit1->text(), QStringLiteral("*.*"));
    QCOMPARE(ui(frm).file1->title(), QStringLiteral("File"));
    QCOMPARE(ui(frm).Selected->text(), QStringLiteral("Text"));

    // hint1 and ShowText start down and the other three up. This fixes the prompts of a plain Add,
    // and addAccepted() depends on it.
    QVERIFY(ui(frm).hint1->isDown());
    QVERIFY(!ui(frm).border->isDown());
    QVERIFY(!ui(frm).Frames->isDown());
    QVERIFY(!ui(frm).RetainPath->isDown());
    QVERIFY(ui(frm).ShowText->isDown());

    // The menu's actions exist with their captions before the menu has been opened, so tests can
    // trigger them directly.
    QCOMPARE(ui(frm).Edit1->text(), QStringLiteral("Edit"));
    QCOMPARE(ui(frm).Delete1->text(), QStringLiteral("Delete"));
    QCOMPARE(ui(frm).Loadfromfile2->text(), QStringLiteral("Load from file"));
    QVERIFY(w.dialogs.asked().isEmpty());
}

void TestMainFrm::controlsStandWhereTheDesignPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    // Rectangles are left, top, width and height, relative to the parent named beside them. An
    // empty parent means that the parent widget has no object name. Neighbours may overlap on
    // purpose: filename1 covers columns 8 to 136 and Win95Button2 starts at 136, so they share one
    // column.
    const struct {
        const char *name;
        const char *parent;
        QRect rect;
    } design[] = {
        {"file1", "", {0, 0, 313, 185}},
        {"Fileedit1", "file1", {8, 16, 145, 20}},
        {"DriveComboBox1", "file1", {160, 16, 145, 19}},
        {"DirectoryListBox1", "file1", {8, 40, 145, 121}},
        {"FileBox", "file1", {160, 40, 145, 97}},
        {"Masks", "file1", {160, 140, 145, 21}},
        {"Label1", "file1", {8, 168, 297, 13}},
        {"Navigation", "", {0, 192, 313, 193}},
        {"coords", "Navigation", {8, 16, 209, 20}},
        {"Win95Button1", "Navigation", {224, 16, 81, 20}},
        {"Navig", "Navigation", {8, 40, 297, 145}},
        {"GroupBox2", "", {320, 0, 169, 385}},
        {"hint1", "GroupBox2", {8, 16, 27, 27}},
        {"border", "GroupBox2", {40, 16, 27, 27}},
        {"Frames", "GroupBox2", {72, 16, 27, 27}},
        {"RetainPath", "GroupBox2", {104, 16, 27, 27}},
        {"ShowText", "GroupBox2", {136, 16, 27, 27}},
        {"Bevel1", "GroupBox2", {8, 48, 153, 9}},
        {"Go", "GroupBox2", {8, 64, 153, 27}},
        {"Bevel2", "GroupBox2", {8, 104, 153, 9}},
        {"Label2", "GroupBox2", {8, 112, 50, 13}},
        {"MapName", "GroupBox2", {8, 128, 153, 20}},
        {"Label3", "GroupBox2", {8, 152, 43, 13}},
        {"filename1", "GroupBox2", {8, 168, 129, 20}},
        {"Win95Button2", "GroupBox2", {136, 168, 25, 20}},
        {"Bevel3", "GroupBox2", {8, 192, 153, 9}},
        {"ColorGrid1", "GroupBox2", {8, 200, 152, 48}},
        {"bgcolor", "GroupBox2", {8, 256, 153, 105}},
        {"text", "GroupBox2", {16, 264, 21, 13}},
        {"link", "GroupBox2", {16, 288, 20, 13}},
        {"vlink", "GroupBox2", {16, 312, 54, 13}},
        {"alink", "GroupBox2", {16, 336, 53, 13}},
        {"Selected", "GroupBox2", {8, 368, 21, 13}},
    };
    // The control's name is also the row's name, so a failure says which control has moved.
    for (const auto &row : design)
        QTest::newRow(row.name) << row.name << row.parent << row.rect;
}

void TestMainFrm::controlsStandWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    Window w;
    // Controls are found by object name, so renaming one in the window breaks these tests.
    // findChild gives null for an unknown name, and the check after it stops the test before the
    // pointer is used.
    const auto *control = w.frm.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), rect);
    // True only if the parents are shown as well, so a control in a hidden group would fail here.
    QVERIFY(control->isVisible());
}

void TestMainFrm::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");  // whose width the caption has; empty: the control's own
    // The room is the width less this margin. For Win95Button1 that is 81 - 28 = 53 pixels for
    // "Add", and for Selected, measured against GroupBox2, 169 - 16 = 153 pixels for its longest
    // caption.
    QTest::addColumn<int>("margin"); // what the control keeps of that width for itself
    // Group box titles stand after an 8 pixel indent; list lines and edit texts lose a few
    // pixels to frame and margins; button captions share the face with a 16 pixel picture;
    // Selected sizes itself to its caption, which must fit in its group.
    const struct {
        // Captions need not be the ones shown at the start. Selected starts as "Text" but is
        // measured with "Background Color", and Navig with a full line of coordinates while it is
        // still empty. Label1 has no fixed caption, so for it just the height check says
        // something.
        const char *name;
        const char *caption;
        const char *box;
        int margin;
    } rows[] = {
        {"file1", "File", "", 16},
        {"Navigation", "Navigation", "", 16},
        {"GroupBox2", "Main", "", 16},
        {"Label1", "", "", 0},
        {"Label2", "Mapname:", "", 0},
        {"Label3", "Save As:", "", 0},
        {"text", "Text", "", 0},
        {"link", "Link", "", 0},
        {"vlink", "Visited Link", "", 0},
        {"alink", "Active Link", "", 0},
        {"Selected", "Background Color", "GroupBox2", 16},
        {"Win95Button1", "Add", "", 4 + 16 + 4 + 4},
        {"Go", "Generate HTML-file", "", 4 + 16 + 4 + 4},
        {"Win95Button2", "...", "", 4},
        {"Navig", "000,000,000,000", "", 4},
        {"coords", "000,000,000,000", "", 6},
        {"MapName", "Navigate", "", 6},
        {"Masks", "*.jpg", "", 24},
        {"Fileedit1", "*.*", "", 6},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.caption << row.box << row.margin;
}

void TestMainFrm::captionsFitTheirControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    QFETCH(int, margin);
    Window w;
    const auto *control = w.frm.findChild<QWidget *>(name);
    QVERIFY(control);
    const int room = w.frm.findChild<QWidget *>(box.isEmpty() ? name : box)->width() - margin;
    // Measured with the control's own font, so a font change on a single control is caught too.
    const QFontMetrics metrics(control->font());
    QVERIFY2(metrics.horizontalAdvance(caption) <= room,
             qPrintable(QStringLiteral("%1 px for %2 px of room")
                            .arg(metrics.horizontalAdvance(caption))
                            .arg(room)));
    // The line height may not exceed the control's height, but 13 pixels, the height of the
    // labels, are granted even to a lower control.
    QVERIFY(metrics.height() <= qMax(13, control->height()));
}

void TestMainFrm::togglePicturesKeepTheirBlack_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"hint1", "border", "Frames", "RetainPath", "ShowText"})
        QTest::newRow(name) << name;
}

// The picture files leave the button face out; black outlines must not be taken for it.
void TestMainFrm::togglePicturesKeepTheirBlack()
{
    QFETCH(QString, name);
    Window w;
    auto *toggle = w.frm.findChild<TWin95SpeedButton *>(name);
    // hint1 and ShowText start down. They are clicked up first, so that the five pictures are
    // examined in the same state.
    if (toggle->isDown())
        QTest::mouseClick(toggle, Qt::LeftButton);
    // The toggle is 27 by 27 pixels and the copy takes 5 to 20 each way. This leaves the bevel
    // out, where a black edge line would pass for black in the picture.
    const QImage face = toggle->grab().toImage().copy(5, 5, 16, 16);
    int black = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            black += face.pixel(x, y) == qRgb(0, 0, 0);
    QVERIFY(black > 0);
}

// The checked column repeats the start state of the toggles. Browse shows "..." on its face, so
// its accessible name has to come from somewhere other than the caption.
void TestMainFrm::buttonsAreSeenByAccessibilityTools_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::newRow("hint1") << "hint1" << "Statusbar Hint (JavaScript)" << true << true;
    QTest::newRow("border") << "border" << "Border on picture" << true << false;
    QTest::newRow("Frames") << "Frames" << "Uses frames" << true << false;
    QTest::newRow("RetainPath") << "RetainPath" << "Add path in body tag" << true << false;
    QTest::newRow("ShowText") << "ShowText" << "Links shown as text also" << true << true;
    QTest::newRow("Add") << "Win95Button1" << "Add" << false << false;
    QTest::newRow("Generate") << "Go" << "Generate HTML-file" << false << false;
    QTest::newRow("Browse") << "Win95Button2" << "Browse" << false << false;
}

void TestMainFrm::buttonsAreSeenByAccessibilityTools()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    Window w;
    // The plain buttons are looked up by the same type as the toggles, so Add, Go and Browse must
    // be of this class or derived from it, or the pointer is null.
    auto *button = w.frm.findChild<TWin95SpeedButton *>(name);
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(button);
    QVERIFY(seen);
    // A button that can stay down is announced as a check box, because its state matters to the
    // listener; one that springs back is announced as a button.
    QCOMPARE(seen->role(), checkable ? QAccessible::CheckBox : QAccessible::Button);
    QCOMPARE(seen->text(QAccessible::Name), accessibleName);
    QCOMPARE(bool(seen->state().checkable), checkable);
    QCOMPARE(bool(seen->state().checked), checked);

    // Pressing through the action interface is a click: a toggle flips.
    if (checkable) {
        // The state is read again through the same interface afterwards, so it has to follow the
        // button and not be a copy from the time of the query.
        seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(button->isDown(), !checked);
        QCOMPARE(bool(seen->state().checked), !checked);
    }
}

void TestMainFrm::hintsShowAlmostAtOnceOnTogglesAndBrowseOnly()
{
    Window w;
    // The delay is in milliseconds and belongs to the application's style, not to a single
    // control.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 10);
    QMap<QString, QString> hints;
    // Goes through the whole window and compares complete maps, so a hint added to another control
    // fails as much as a missing one.
    for (const QWidget *control : w.frm.findChildren<QWidget *>())
        if (!control->toolTip().isEmpty())
            hints.insert(control->objectName(), control->toolTip());
    const QMap<QString, QString> expected = {
        {"hint1", "Statusbar Hint (JavaScript)"}, {"border", "Border on picture"},
        {"Frames", "Uses frames"},                {"RetainPath", "Add path in body tag"},
        {"ShowText", "Links shown as text also"}, {"Win95Button2", "Browse"},
    };
    QCOMPARE(hints, expected);
}

void TestMainFrm::closingWithNothingUnsavedAsksNothing()
{
    Window w;
    QVERIFY(w.frm.close());

    Window undone;
    undone.addAccepted(kCoordinates);
    // After an Add the focus is in the coordinates field. It is moved to the list, so that Ctrl+Z
    // goes to the map's steps and not to a text field.
    ui(undone.frm).Navig->setFocus();
    QTest::keyClick(ui(undone.frm).Navig, Qt::Key_Z, Qt::ControlModifier);
    // The Add has asked its own three questions, so the count is taken here and must not grow on
    // closing. Undoing the one step brings the map back to its unchanged state.
    const int questions = int(undone.dialogs.asked().size());
    QVERIFY(undone.frm.close());
    QCOMPARE(undone.dialogs.asked().size(), questions);
}

void TestMainFrm::closingWithUnsavedWorkAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes closes the window") << true;
    QTest::newRow("No keeps the window as it was") << false;
}

void TestMainFrm::closingWithUnsavedWorkAsks()
{
    QFETCH(bool, yes);
    Window w;
    w.addAccepted(kCoordinates);
    // The answer must be scripted first, because close() asks while it runs and its result depends
    // on the answer.
    yes ? w.dialogs.yes() : w.dialogs.no();
    QCOMPARE(w.frm.close(), yes);
    QCOMPARE(w.dialogs.asked().last(),
             (Question{Question::Kind::Confirmation, "Quillet",
                       "The map has changes that are not in a saved page. Close anyway?", {}}));
    QCOMPARE(w.frm.isVisible(), !yes);
    // Holds for both answers: closing hides the window without emptying it, and the window object
    // still exists because it is a member of the fixture.
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
}

void TestMainFrm::undoAndRedoKeys_data()
{
    QTest::addColumn<int>("redoKey");
    QTest::addColumn<int>("redoModifiers");
    QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Z redoes")
        << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void TestMainFrm::undoAndRedoKeys()
{
    QFETCH(int, redoKey);
    QFETCH(int, redoModifiers);
    int beeps = 0;
    // The action counts in a local variable by reference, so the previous one, returned here, has
    // to be put back before the function ends.
    const auto before = setBeepAction([&beeps] { ++beeps; });
    Window w;
    w.addAccepted(kCoordinates);
    w.addAccepted("020,020,200,100");
    ui(w.frm).Navig->setFocus();
    const auto press = [&](int key, int modifiers) {
        QTest::keyClick(ui(w.frm).Navig, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    // From two entries: undo leaves one, redo brings back two, and a further redo finds nothing
    // and beeps. Two undos then empty the list without a beep, and a third one beeps again. The
    // beep counts in between make sure that steps which do something stay silent.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
    press(redoKey, redoModifiers);
    QCOMPARE(w.navigLines(), (QStringList{kCoordinates, "020,020,200,100"}));
    press(redoKey, redoModifiers);
    QCOMPARE(beeps, 1); // nothing to redo
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.navigLines(), QStringList());
    QCOMPARE(beeps, 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(beeps, 2); // nothing to undo
    QCOMPARE(w.navigLines(), QStringList());
    setBeepAction(before);
}

// Typing in a text field is undone by the field first; the map's steps come after it.
void TestMainFrm::undoInATextFieldUndoesItsTypingFirst_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("coordinates") << "coords";
    QTest::newRow("map name") << "MapName";
    QTest::newRow("output file name") << "filename1";
}

void TestMainFrm::undoInATextFieldUndoesItsTypingFirst()
{
    QFETCH(QString, field);
    Window w;
    w.addAccepted(kCoordinates);
    auto *edit = w.frm.findChild<QLineEdit *>(field);
    edit->setFocus();
    // The text before typing is the mark for "the field has nothing left to undo". It differs by
    // field: empty groups, "Navigate" or nothing.
    const QString untouched = edit->text();
    QTest::keyClicks(edit, "12");
    QVERIFY(edit->text() != untouched);

    // How many steps the field makes of two keystrokes is left open, with four as the limit. What
    // matters is that none of these undos touches the map, which is checked after each one.
    for (int i = 0; i < 4 && edit->text() != untouched; ++i) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.navigLines(), QStringList{kCoordinates});
    }
    QCOMPARE(edit->text(), untouched);
    // The same key with the field back at its old text now reaches the map and takes the Add away,
    // leaving the field's text alone.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.navigLines(), QStringList());
    QCOMPARE(edit->text(), untouched);
}

void TestMainFrm::aNameFieldIsOneStepWhenItsEditingEnds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Qt::Key>("key");
    // The expected texts of the undo steps, oldest first. Enter gives two, because the name must
    // be recorded before the default button adds the area.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("map name, left with Tab") << "MapName" << Qt::Key_Tab
                                             << QStringList{"Map name Plan"};
    QTest::newRow("output name, left with Tab") << "filename1" << Qt::Key_Tab
                                                << QStringList{"Save as Plan"};
    // Enter ends the editing, then goes on to the default button.
    QTest::newRow("map name, ended by Enter") << "MapName" << Qt::Key_Return
                                              << QStringList{"Map name Plan", "Add area 1"};
}

void TestMainFrm::aNameFieldIsOneStepWhenItsEditingEnds()
{
    QFETCH(QString, field);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, steps);
    Window w;
    // The answers are scripted just for Enter. With Tab the script stays empty, and a prompt asked
    // by mistake would not go unnoticed among the steps.
    if (key == Qt::Key_Return)
        w.dialogs.accept().accept().accept(); // the prompts of the Add
    QUndoStack &undo = w.frm.document().undoStack();
    auto *edit = w.frm.findChild<QLineEdit *>(field);
    const QString untouched = edit->text();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Plan");
    // If each keystroke were a step, "Plan" would fill the map's history with four of them.
    QCOMPARE(undo.count(), 0); // typing is no step yet
    QTest::keyClick(edit, key);
    QStringList taken;
    for (int i = 0; i < undo.count(); ++i)
        taken << undo.text(i);
    QCOMPARE(taken, steps);
    QVERIFY(w.dialogs.scriptDone());

    edit->setFocus(); // and left again unchanged: no step
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(undo.count(), steps.size());
    // Index 0 undoes the whole stack at once, which must also bring the old name back into the
    // field.
    undo.setIndex(0);
    QCOMPARE(edit->text(), untouched);
}

void TestMainFrm::aToggleIsAStepThatUndoPutsBack()
{
    Window w;
    QTest::mouseClick(ui(w.frm).Frames, Qt::LeftButton);
    QVERIFY(ui(w.frm).Frames->isDown());
    // The toggle and the document's setting are checked as a pair, before and after the undo,
    // since the window shows one and the page is made from the other.
    QVERIFY(w.frm.document().settings().Frames);
    QCOMPARE(w.frm.document().undoStack().undoText(), QStringLiteral("Uses frames on"));
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!ui(w.frm).Frames->isDown());
    QVERIFY(!w.frm.document().settings().Frames);
    // Add asks as the toggle now stands: no frame.
    w.dialogs.accept().accept().accept();
    w.clickAdd();
    QVERIFY(w.dialogs.scriptDone());
    // frameName is empty as a value that was never given, which differs from a frame name answered
    // with an empty text.
    QVERIFY(!w.frm.document().at(0).answers.frameName);
}

void TestMainFrm::undoOfAnEditRestoresTheField()
{
    Window w;
    w.addAccepted(kCoordinates);
    w.addAccepted("020,020,200,100");
    w.select(0);
    // Text that Edit is about to overwrite. Edit moves the entry's coordinates into the field and
    // takes the entry off the list; one undo has to reverse both, with the entry back in row 0 and
    // this text back in the field.
    ui(w.frm).coords->setCoordinatesText("999,   ,   ,   ");
    ui(w.frm).Edit1->trigger();
    QCOMPARE(ui(w.frm).coords->coordinatesText(), kCoordinates);
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.navigLines(), (QStringList{kCoordinates, "020,020,200,100"}));
    QCOMPARE(ui(w.frm).coords->coordinatesText(), QStringLiteral("999,   ,   ,   "));
}

void TestMainFrm::tabVisitsTheDesignStopsThenTheMouseControls()
{
    Window w;
    TMainFrm &frm = w.frm;
    // FileBox stands first and last, so the 23 Tabs also prove that the order closes into a ring.
    // The design's order is kept even where it looks odd, such as Win95Button1 before coords.
    const QList<QWidget *> order = {
        ui(frm).FileBox,  ui(frm).DirectoryListBox1, ui(frm).DriveComboBox1, ui(frm).Fileedit1, ui(frm).Masks,
        ui(frm).Navig,    ui(frm).Win95Button1,      ui(frm).coords,         ui(frm).Go,        ui(frm).MapName,
        ui(frm).filename1, ui(frm).Win95Button2,     ui(frm).hint1,          ui(frm).border,    ui(frm).Frames,
        ui(frm).RetainPath, ui(frm).ShowText,        ui(frm).ColorGrid1,     ui(frm).text,      ui(frm).link,
        ui(frm).vlink,    ui(frm).alink,             ui(frm).bgcolor,        ui(frm).FileBox};
    ui(frm).FileBox->setFocus();
    for (int i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now, as it would from a keyboard. Sending
        // it to a fixed widget would test that widget's successor again and again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Names are compared instead of pointers, so a failure tells which control got the focus.
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]->objectName());
    }
}

// The keyboard reaches the toggles and colours by Tab; a click on one leaves it where it was.
void TestMainFrm::aClickOnAToggleOrAColourLeavesTheFocus()
{
    Window w;
    ui(w.frm).MapName->setFocus();
    const QList<QWidget *> controls = {ui(w.frm).hint1, ui(w.frm).ShowText, ui(w.frm).ColorGrid1,
                                       ui(w.frm).link, ui(w.frm).bgcolor};
    for (QWidget *control : controls) {
        // The point lies inside the smallest control of the list, link, which is 20 by 13 pixels.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(QApplication::focusWidget(), ui(w.frm).MapName);
    }
}

void TestMainFrm::fieldsAndListsAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("picture file") << "Fileedit1" << "Picture file";
    QTest::newRow("mask") << "Masks" << "Mask";
    QTest::newRow("coordinates") << "coords" << "Coordinates";
    QTest::newRow("entry list") << "Navig" << "Areas";
    QTest::newRow("map name") << "MapName" << "Map name";
    QTest::newRow("output name") << "filename1" << "Save as";
    QTest::newRow("folders") << "DirectoryListBox1" << "Folders";
    QTest::newRow("files") << "FileBox" << "Files";
    QTest::newRow("drive") << "DriveComboBox1" << "Drive";
    QTest::newRow("Browse") << "Win95Button2" << "Browse";
}

void TestMainFrm::fieldsAndListsAreNamedForScreenReaders()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    Window w;
    // The window is checked along with the field, because a reader announces it first; its name is
    // the window title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w.frm);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quillet"));
    QAccessibleInterface *field =
        QAccessible::queryAccessibleInterface(w.frm.findChild<QWidget *>(control));
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), name);
}

void TestMainFrm::nameFieldsTakeTextAsAPromptDoes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // Holds a null character, a line break of two characters, a tab and a delete character. The
    // null and the delete are dropped, the line break becomes a single space and the tab stays,
    // which gives "Sitemap new\tline".
    const QString hostile = QStringLiteral("Site") + QChar(0) + QStringLiteral("map\r\nnew\tline\x7f");
    QTest::newRow("map name") << "MapName" << hostile << "Sitemap new\tline";
    QTest::newRow("output name") << "filename1" << hostile << "Sitemap new\tline";
    // Longer text is cut to its first 255 characters and not refused.
    QTest::newRow("the length of an answer")
        << "MapName" << QString(300, u'x') << QString(255, u'x');
}

void TestMainFrm::nameFieldsTakeTextAsAPromptDoes()
{
    QFETCH(QString, control);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    Window w;
    auto *field = w.frm.findChild<QLineEdit *>(control);
    field->setFocus();
    // The paste replaces the old text, so the result can be compared whole. Otherwise "Navigate"
    // would stay in the map name.
    field->selectAll();
    // Pasting is the way such characters get into a field; they could not come from keystrokes one
    // by one.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), kept);
}

void TestMainFrm::enterInTheFolderListOpensTheFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("pictures"));
    const QString start = QDir::currentPath();
    // Set before the window is built, because the folder list starts in the current directory.
    QVERIFY(QDir::setCurrent(root.path()));
    {
        // The inner block destroys the window before the directory is changed back and the
        // temporary folder is removed.
        Window w;
        DirectoryListBox &folders = *ui(w.frm).DirectoryListBox1;
        folders.setFocus();
        const auto found = folders.findItems("pictures", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Making the item current does not open it. The folder changes with the Enter that
        // follows, which the list must keep to itself, or the default button would run Add.
        folders.setCurrentItem(found.first());
        QTest::keyClick(&folders, Qt::Key_Return);
        // Just the last part of the path is compared, so it does not matter how the system spells
        // the temporary folder's path.
        QCOMPARE(QDir(folders.directory()).dirName(), QStringLiteral("pictures"));
        QCOMPARE(w.navigLines(), QStringList()); // Add did not run
        QVERIFY(w.dialogs.asked().isEmpty());
    }
    QDir::setCurrent(start);
}

// Shift+F10 does what the Menu key does, which the window system turns into a menu request.
void TestMainFrm::shiftF10OpensTheListMenuInTheWindowFont()
{
    Window w;
    w.addAccepted(kCoordinates);
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_F10, Qt::ShiftModifier);
    // The menu is there at once. The wait for a double click applies to the mouse alone.
    QVERIFY(ui(w.frm).ListPop->isVisible());
    QCOMPARE(ui(w.frm).ListPop->font(), w.frm.font());
    ui(w.frm).ListPop->hide();
}

void TestMainFrm::addWithTogglesAsAtStart()
{
    Window w;
    w.addAccepted(kCoordinates);
    // The whole list is compared, so the order of the prompts and the absence of the frame prompt
    // are tested too.
    QCOMPARE(w.dialogs.asked(), (QList<Question>{descriptionPrompt(kCoordinates),
                                                 kReferencePrompt, linkTextPrompt(kCoordinates)}));
    QCOMPARE(w.textLinks(), QStringList{"<A HREF=\"index.html\">[010,010,100,050]</A>"});
    QCOMPARE(w.areaLines(),
             QStringList{"<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\" HREF=\"index.html\" "
                         "OnMouseOver=\"writeit('010,010,100,050');return true\" "
                         "OnMouseOut=\"Clear();\">"});
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
    // A finished Add empties the field and gives it the focus, ready for the next area to be
    // typed.
    QCOMPARE(ui(w.frm).coords->coordinatesText(), kEmptyCoordinates);
    QCOMPARE(QApplication::focusWidget(), ui(w.frm).coords);
}

void TestMainFrm::addWithFramesDown()
{
    Window w;
    QTest::mouseClick(ui(w.frm).Frames, Qt::LeftButton);
    QVERIFY(ui(w.frm).Frames->isDown());
    w.typeCoordinates("010010100050");
    // Four answers in the order of the prompts. They differ from the proposals except for the
    // frame, so the expected lines show which answer ends up where: "Home" in writeit(), "Home
    // page" in the text link.
    w.dialogs.type("Home").type("home.html").type("Main").type("Home page");
    w.clickAdd();
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{descriptionPrompt(kCoordinates), kReferencePrompt, kFramePrompt,
                              linkTextPrompt("Home")}));
    QCOMPARE(w.textLinks(),
             QStringList{"<A HREF=\"home.html\"Target=\"Main\">[Home page]</A>"});
    QCOMPARE(w.areaLines(),
             QStringList{"<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\" HREF=\"home.html\" "
                         "OnMouseOver=\"writeit('Home');return true\" "
                         "OnMouseOut=\"Clear();\"Target=\"Main\">"});
}

void TestMainFrm::addWithEveryToggleUp()
{
    Window w;
    QTest::mouseClick(ui(w.frm).hint1, Qt::LeftButton);
    QTest::mouseClick(ui(w.frm).ShowText, Qt::LeftButton);
    QVERIFY(!ui(w.frm).hint1->isDown());
    QVERIFY(!ui(w.frm).ShowText->isDown());
    w.typeCoordinates("010010100050");
    // With hint1 and ShowText up, neither a description nor a link text is needed, so the
    // reference is the single question left.
    w.dialogs.accept();
    w.clickAdd();
    QCOMPARE(w.dialogs.asked(), QList<Question>{kReferencePrompt});
    QCOMPARE(w.areaLines(),
             QStringList{"<AREA SHAPE=\"RECT\" COORDS=\"010,010,100,050\" HREF=\"index.html\" >"});
    // The entry still counts in step with the list, so the number is checked here and not the
    // text.
    QCOMPARE(w.textLinks().size(), 1);
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
}

void TestMainFrm::addIsNotPressedWhileTheFieldRefusesTheFocus()
{
    Window w;
    // Four digits leave the second group at one digit, which the field does not accept. The click
    // would take the focus away, so the field reports the error and keeps the focus.
    w.typeCoordinates("0100");
    w.clickAdd();
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{{Question::Kind::Error, {},
                               "Invalid input value.  Use escape key to abandon changes", {}}}));
    QCOMPARE(QApplication::focusWidget(), ui(w.frm).coords);
    QCOMPARE(w.navigLines().size(), 0);
    // The refused click must not leave the button drawn as pressed.
    QCOMPARE(ui(w.frm).Win95Button1->faceState(), bfUp);

    // The focus and the four digits are still there, so these eight complete the twelve and the
    // same click now works.
    w.typeCoordinates("10100050");
    w.dialogs.accept().accept().accept();
    w.clickAdd();
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
}

void TestMainFrm::enterAfterTypingChecksTheFieldInsteadOfAdding()
{
    Window w;
    w.typeCoordinates("010010");
    // In a field with typed changes Enter means "check this" and does not reach the default
    // button. Two complete groups are not enough, hence the error.
    QTest::keyClick(ui(w.frm).coords, Qt::Key_Return);
    QCOMPARE(w.dialogs.asked(),
             (QList<Question>{{Question::Kind::Error, {},
                               "Invalid input value.  Use escape key to abandon changes", {}}}));
    w.typeCoordinates("100050");
    QTest::keyClick(ui(w.frm).coords, Qt::Key_Return);
    // The second Enter finds complete text: no further question, and no Add either, so the list
    // stays empty.
    QCOMPARE(w.dialogs.asked().size(), 1);
    QCOMPARE(w.navigLines().size(), 0);
    QCOMPARE(ui(w.frm).coords->coordinatesText(), kCoordinates);
}

void TestMainFrm::escapeInTheFieldPutsBackItsText()
{
    Window w;
    // Sets the text that Escape must return to. It is incomplete on purpose: put in by code and
    // unchanged by the user, it is not refused later.
    ui(w.frm).coords->setCoordinatesText("020,   ,   ,   ");
    w.typeCoordinates("999");
    QTest::keyClick(ui(w.frm).coords, Qt::Key_Escape);
    QCOMPARE(ui(w.frm).coords->coordinatesText(), QStringLiteral("020,   ,   ,   "));
    // The field holds no change any more, so Enter goes on to Add.
    w.dialogs.accept().accept().accept();
    QTest::keyClick(ui(w.frm).coords, Qt::Key_Return);
    QCOMPARE(w.navigLines(), QStringList{"020,   ,   ,   "});
}

void TestMainFrm::acceleratorsPressAddAndGenerate()
{
    Window w;
    ui(w.frm).MapName->setFocus();
    w.dialogs.accept().accept().accept();
    // Alt+A works from another field and adds the coordinates as they are. The untouched, empty
    // field raises no objection, so the entry consists of blanks.
    QTest::keyClick(ui(w.frm).MapName, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(w.navigLines(), QStringList{kEmptyCoordinates});
    // Add has moved the focus, so the key goes to the present holder. No picture has been chosen,
    // so Generate stops with a message.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(w.dialogs.asked().last(),
             (Question{Question::Kind::Information, {},
                       "The picture does not exist...\rPlease specify a new picture", {}}));
}

void TestMainFrm::enterThatNoControlTakesRunsAdd_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("map name") << "MapName";
    QTest::newRow("output file name") << "filename1";
    QTest::newRow("file name of the panel") << "Fileedit1";
    QTest::newRow("mask box") << "Masks";
    QTest::newRow("entry list") << "Navig";
}

void TestMainFrm::enterThatNoControlTakesRunsAdd()
{
    QFETCH(QString, control);
    Window w;
    w.frm.findChild<QWidget *>(control)->setFocus();
    w.dialogs.accept().accept().accept();
    // The widget with the focus may be a part inside the named control, as in a combo box with an
    // edit line, so the key is sent there and not to the control itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.dialogs.scriptDone());
    QCOMPARE(w.navigLines(), QStringList{kEmptyCoordinates});
    QCOMPARE(w.dialogs.asked().first(), descriptionPrompt(kEmptyCoordinates));
}

void TestMainFrm::editTakesTheSelectedEntryBack()
{
    Window w;
    w.addAccepted(kCoordinates);
    w.addAccepted("020,   ,   ,   ");
    w.select(1);
    // Typing moves the focus to the field, but the row stays selected in the list. Edit then
    // replaces the unfinished "999" without complaining about it.
    w.typeCoordinates("999");
    ui(w.frm).Edit1->trigger();
    QCOMPARE(ui(w.frm).coords->coordinatesText(), QStringLiteral("020,   ,   ,   "));
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
    QCOMPARE(w.areaLines().size(), 1);
    QVERIFY(w.areaLines().first().contains(kCoordinates));
    QCOMPARE(w.textLinks(), QStringList{"<A HREF=\"index.html\">[010,010,100,050]</A>"});
    // Row 1 is gone, and the selection must not slip to row 0, or the next Delete would remove an
    // entry that nobody picked.
    QCOMPARE(w.selectedRows(), 0);
}

void TestMainFrm::enterAfterEditAddsTheEntryAgain()
{
    Window w;
    w.addAccepted("020,   ,   ,   ");
    w.addAccepted(kCoordinates);
    w.select(0);
    QCOMPARE(QApplication::focusWidget(), ui(w.frm).Navig);
    ui(w.frm).Edit1->trigger();
    w.dialogs.accept().accept().accept();
    // The focus is still in the list, which has no use for Enter, so the default button adds the
    // coordinates that Edit put in the field.
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_Return);
    QVERIFY(w.dialogs.scriptDone());
    // The entry returns at the end and not at its old place: it was row 0 and is now row 1.
    QCOMPARE(w.navigLines(), (QStringList{kCoordinates, "020,   ,   ,   "}));
    QCOMPARE(w.areaLines().size(), 2);
    QVERIFY(w.areaLines()[1].contains("COORDS=\"020,   ,   ,   \""));
}

void TestMainFrm::editWithNothingSelectedReports()
{
    Window w;
    w.addAccepted(kCoordinates);
    w.typeCoordinates("123");
    // Read back from the field instead of written out, since the point is that the failed Edit
    // leaves it exactly as it was.
    const QString typed = ui(w.frm).coords->coordinatesText();
    ui(w.frm).Edit1->trigger();
    QCOMPARE(w.dialogs.asked().last(),
             (Question{Question::Kind::Error, {}, "List index out of bounds", {}}));
    QCOMPARE(ui(w.frm).coords->coordinatesText(), typed);
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
    QCOMPARE(w.areaLines().size(), 1);
    QCOMPARE(w.textLinks().size(), 1);
}

void TestMainFrm::deleteKeepsTheListsInStep()
{
    Window w;
    w.addAccepted(kCoordinates);
    w.addAccepted("020,020,200,100");
    w.addAccepted("030,030,300,150");
    // The middle one of three is deleted, so that removing the wrong neighbour from either list
    // shows. The third entry then has index 1.
    w.select(1);
    ui(w.frm).Delete1->trigger();
    QCOMPARE(w.navigLines(), (QStringList{kCoordinates, "030,030,300,150"}));
    QCOMPARE(w.areaLines().size(), 2);
    QVERIFY(w.areaLines()[1].contains("030,030,300,150"));
    QCOMPARE(w.textLinks(),
             (QStringList{"<A HREF=\"index.html\">[010,010,100,050]</A>",
                          "<A HREF=\"index.html\">[030,030,300,150]</A>"}));
    QCOMPARE(w.selectedRows(), 0);
}

void TestMainFrm::deleteWithNothingSelectedChangesNothing()
{
    Window w;
    w.addAccepted(kCoordinates);
    const int questions = w.dialogs.asked().size();
    // Unlike Edit, Delete without a selection is silent: no error and no change.
    ui(w.frm).Delete1->trigger();
    QCOMPARE(w.navigLines(), QStringList{kCoordinates});
    QCOMPARE(w.areaLines().size(), 1);
    QCOMPARE(w.textLinks().size(), 1);
    QCOMPARE(w.dialogs.asked().size(), questions);
}

void TestMainFrm::releaseOverTheListOpensTheMenu_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("opens");
    QTest::newRow("no entry: no menu") << 0 << false;
    QTest::newRow("one entry: the menu") << 1 << true;
    QTest::newRow("two entries: the menu") << 2 << true;
}

void TestMainFrm::releaseOverTheListOpensTheMenu()
{
    QFETCH(int, entries);
    QFETCH(bool, opens);
    Window w;
    // Equal coordinates may be added repeatedly; they make separate entries, numbered in the undo
    // texts.
    for (int i = 0; i < entries; ++i)
        w.addAccepted(kCoordinates);
    const QPoint at(100, 30);
    QTest::mouseRelease(ui(w.frm).Navig->viewport(), Qt::LeftButton, {}, at);
    // The menu waits for the double-click time, in which a second click would ask for the
    // area's properties instead.
    if (!opens) {
        QVERIFY(!ui(w.frm).ListPop);
        return;
    }
    // Polls until the menu appears. ListPop is tested first because it stays null until then.
    QTRY_VERIFY(ui(w.frm).ListPop && ui(w.frm).ListPop->isVisible());
    // The menu opens at the list's left edge and at the height of the mouse: for a release at
    // (100, 30) the list's own point (0, 30) counts.
    QCOMPARE(ui(w.frm).ListPop->pos(), ui(w.frm).Navig->mapToGlobal(QPoint(0, at.y())));
    // The Parts' three items come first, in their order; the area commands follow.
    const QList<QAction *> items = ui(w.frm).ListPop->actions().first(3);
    QCOMPARE(items, (QList<QAction *>{ui(w.frm).Edit1, ui(w.frm).Delete1, ui(w.frm).Loadfromfile2}));
    // The steps that undo and redo would take come last.
    const QList<QAction *> all = ui(w.frm).ListPop->actions();
    // The number is that of the area added last, so with two entries the item reads "Add area 2".
    // Undo and redo are found by counting from the end, whatever stands before them.
    QCOMPARE(all.at(all.size() - 2)->text(), QStringLiteral("&Undo Add area %1\tCtrl+Z").arg(entries));
    QVERIFY(all.at(all.size() - 2)->isEnabled());
    QCOMPARE(all.last()->text(), QStringLiteral("&Redo\tCtrl+Shift+Z"));
    // Shown, not held: the window's own undo keys are the only ones.
    QVERIFY(all.last()->shortcut().isEmpty());
    // Nothing has been undone, so redo is shown but greyed out.
    QVERIFY(!all.last()->isEnabled());
    ui(w.frm).ListPop->hide();
}

namespace {

// The items that report the focus among the descendants of a screen reader's node.
void collectFocusedItems(QAccessibleInterface *node, QStringList *items, int depth = 0)
{
    // The depth limit ends the walk even if the tree of interfaces should lead back to itself.
    if (!node || depth > 6)
        return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        const QAccessible::Role role = child->role();
        // Roles are limited to items, because the list that has the keyboard may report the focus
        // too and would be counted as a second one.
        if (child->state().focused
            && (role == QAccessible::ListItem || role == QAccessible::Cell
                || role == QAccessible::TreeItem))
            *items << child->text(QAccessible::Name);
        // A child for the same object as its parent is not entered, which avoids going round in
        // circles. List items, which have no object of their own, are entered like other widgets.
        if (!child->object() || child->object() != node->object())
            collectFocusedItems(child, items, depth + 1);
    }
}

} // namespace

// Of the lists of the window, only the one with the keyboard has a focused item.
void TestMainFrm::oneItemIsFocusedAtATime()
{
    Window w;
    QTemporaryDir dir;
    for (const char *name : {"a.png", "b.png"})
        QImage(20, 10, QImage::Format_RGB32).save(dir.filePath(name));
    // The folder is opened before the file is selected, since the file list must show a.png first.
    // Afterwards both lists have a current item that could wrongly claim the focus.
    ui(w.frm).DirectoryListBox1->openDirectory(dir.path());
    ui(w.frm).FileBox->selectFile("a.png");
    for (QWidget *list : QList<QWidget *>{ui(w.frm).FileBox, ui(w.frm).DirectoryListBox1}) {
        list->setFocus();
        QVERIFY(list->hasFocus());
        QStringList focused;
        // The walk starts at the window and not at the list with the focus, so an item of the
        // other list that still reports the focus is found as well.
        collectFocusedItems(QAccessible::queryAccessibleInterface(&w.frm), &focused);
        QVERIFY2(focused.size() <= 1, qPrintable(focused.join(u", ")));
    }
}

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainFrm)
#include "tst_mainfrm.moc"

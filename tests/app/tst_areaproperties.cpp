// The "Area properties" box as a user works it: on an area made by the prompts, on an area
// just drawn, and what the pages then say.

#include "areawindow.h"

#include "map/arealistmodel.h"

#include <QDialogButtonBox>
#include <QGraphicsPathItem>
#include <QPushButton>
#include <QStandardPaths>

using namespace quillet;
using namespace quillet::test;

namespace {

// Each test builds a window, opens the box by key, mouse or drag, and checks the document, its
// undo stack, the list or the generated pages afterwards. TwoAreas supplies a map already filled
// through the prompts, while the tests of drawing start from a bare AreaWindow with no areas. The
// box is a child of the main window and may outlive its closing for a moment, so tests that go on
// after a cancel poll until findChild no longer finds it. Undo steps are compared with a count
// taken just before the box opens, because adding the areas may have left steps of its own.
const QString kMountain = QStringLiteral("010,010,100,050");
const QString kLake = QStringLiteral("200,010,300,050");

// Two areas made by the prompts while the page uses frames and text links.
struct TwoAreas : AreaWindow {
    // Frames goes on before the areas are added, because the toggles decide which prompts appear.
    // With it each area takes four answers, in this order: status-bar text, link, frame, link
    // text.
    TwoAreas()
    {
        frm.document().setToggle(PageToggle::Frames, true);
        add(kMountain, {"Mountain", "mountain.html", "Main", "Mountain"});
        add(kLake, {"Lake", "lake.html", "Main", "Lake"});
    }

    // Selects the row and presses Alt+Enter on the list. The result may be null when no box came
    // up, so callers check it before use.
    AreaPropertiesDialog *openFromTheList(int row)
    {
        select({row});
        ui(frm).Navig->setFocus();
        QTest::keyClick(ui(frm).Navig, Qt::Key_Return, Qt::AltModifier);
        return box();
    }
};

// Whether the canvas outlines, dashed, a shape drawn but not in the map.
bool drawnOutlineShown(PictureCanvas &canvas)
{
    // Looks at each item in the scene and lets only a visible, non-empty path with a dashed pen
    // count. An item that stays in the scene but is hidden or has an empty path is therefore not
    // an outline shown, and the cast gives null for items of other types.
    for (const QGraphicsItem *item : canvas.scene()->items()) {
        const auto *path = qgraphicsitem_cast<const QGraphicsPathItem *>(item);
        if (path && path->isVisible() && !path->path().isEmpty()
            && path->pen().style() == Qt::DashLine)
            return true;
    }
    return false;
}

// Clicks the real OK button instead of calling accept(), so the button's own connection is tested
// too. The box must hold a QDialogButtonBox with an OK button.
void pressOk(QDialog *box)
{
    QTest::mouseClick(box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

} // namespace

class TestAreaProperties : public QObject {
    Q_OBJECT
private slots:
    // Points the QStandardPaths locations at test folders, so what the program stores there stays
    // apart from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyAnswerChangesInPlaceAsOneStep();
    void noLinkWritesNoLinkInBothPages();
    void cancelChangesNothing();
    void aDoubleClickOnTheListOrThePictureOpensTheBox();
    void theListSaysWhatEachAreaDoes();
    void aDrawnAreaCancelledLeavesNothing();
    void aDrawnAreaIsAddedSelectedAndThePictureKeepsTheKeyboard();
};

void TestAreaProperties::everyAnswerChangesInPlaceAsOneStep()
{
    TwoAreas w;
    // Copies, not references: lake must show later that the other area was left alone, and
    // mountain that undo restores the old state in full.
    const AreaEntry lake = w.frm.document().at(1);
    const AreaEntry mountain = w.frm.document().at(0);
    const int steps = w.frm.document().undoStack().count();
    AreaPropertiesDialog *box = w.openFromTheList(0);
    QVERIFY(box);
    // It shows the area's own answers, not the prompts' proposals.
    QCOMPARE(boxField<QLineEdit>(*box, "Status-bar text")->text(), "Mountain");
    QCOMPARE(boxField<QLineEdit>(*box, "Link")->text(), "mountain.html");
    // Only the first and the last number change: 010,010,100,050 becomes 020,010,100,060, with top
    // and right as they were.
    boxField<QSpinBox>(*box, "Left")->setValue(20);
    boxField<QSpinBox>(*box, "Bottom")->setValue(60);
    retype(boxField<QLineEdit>(*box, "Status-bar text"), "Peak");
    retype(boxField<QLineEdit>(*box, "Link"), "peak.html");
    retype(boxField<QLineEdit>(*box, "Frame"), "Side");
    retype(boxField<QLineEdit>(*box, "Link text"), "The peak");
    retype(boxField<QLineEdit>(*box, "Alternative text"), "A snowy peak");
    retype(boxField<QLineEdit>(*box, "Title"), "Go up");
    pressOk(box);

    QCOMPARE(w.frm.document().count(), 2);
    QCOMPARE(w.frm.document().at(1), lake); // the area kept its place
    // The alternative text and the title have no place in the classic line, so those two answers
    // are checked in the HTML5 page further down.
    QCOMPARE(classicAreaLine(w.frm.document().at(0)),
             R"(<AREA SHAPE="RECT" COORDS="020,010,100,060" HREF="peak.html" )"
             R"(OnMouseOver="writeit('Peak');return true" OnMouseOut="Clear();"Target="Side">)");
    QCOMPARE(classicTextLink(w.frm.document().at(0)),
             R"(<A HREF="peak.html"Target="Side">[The peak]</A>)");
    // Eight fields were changed, yet the stack grows by one. The step's text counts areas from 1,
    // so index 0 is called area 1.
    QCOMPARE(w.frm.document().undoStack().count(), steps + 1);
    QCOMPARE(w.frm.document().undoStack().undoText(), "Change area 1");
    // One Ctrl+Z takes back every change of the box.
    const AreaEntry peak = w.frm.document().at(0);
    ui(w.frm).Navig->setFocus();
    QTest::keyClick(ui(w.frm).Navig, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.frm.document().at(0), mountain);
    // Redo must give the same entry again, which shows that the step holds the state after the
    // change as well as the one before.
    w.frm.document().undoStack().redo();
    QCOMPARE(w.frm.document().at(0), peak);

    const QString classic = w.generate("classic.html");
    QVERIFY(classic.indexOf("peak.html") < classic.indexOf("lake.html"));
    // The same entry is now written as HTML5, where the coordinates lose their leading zeros:
    // 020,010,100,060 becomes 20,10,100,60.
    w.frm.document().setPageKind(PageKind::Html5, false);
    const QString html5 = w.generate("html5.html");
    QVERIFY2(html5.contains(R"(<area shape="rect" coords="20,10,100,60" href="peak.html" )"
                            R"(target="Side" alt="A snowy peak" title="Go up">)"),
             qPrintable(html5));
    // No alternative text or title was ever typed for the second area, so both come from its other
    // answers.
    QVERIFY(html5.contains(R"(alt="Lake" title="Lake")"));
    w.frm.document().setPageKind(PageKind::Classic, false);
}

void TestAreaProperties::noLinkWritesNoLinkInBothPages()
{
    TwoAreas w;
    AreaPropertiesDialog *box = w.openFromTheList(1);
    QVERIFY(box);
    boxField<QCheckBox>(*box, "No link")->setChecked(true);
    pressOk(box);
    QVERIFY(w.frm.document().at(1).answers.noLink);
    const QString classic = w.generate("classic.html");
    QVERIFY2(classic.contains(R"(<AREA SHAPE="RECT" COORDS="200,010,300,050" NOHREF )"),
             qPrintable(classic));
    // The whole page is searched, so the address may survive neither in the area nor in a text
    // link.
    QVERIFY(!classic.contains("lake.html"));
    w.frm.document().setPageKind(PageKind::Html5, false);
    const QString html5 = w.generate("html5.html");
    // HTML5 has no NOHREF: an area without href is the one that links nowhere.
    QVERIFY2(html5.contains(R"(<area shape="rect" coords="200,10,300,50" title="Lake">)"),
             qPrintable(html5));
    QVERIFY(!html5.contains("lake.html"));
    w.frm.document().setPageKind(PageKind::Classic, false);
}

void TestAreaProperties::cancelChangesNothing()
{
    TwoAreas w;
    const QList<AreaEntry> before = w.frm.document().entries();
    const int steps = w.frm.document().undoStack().count();
    AreaPropertiesDialog *box = w.openFromTheList(0);
    QVERIFY(box);
    retype(boxField<QLineEdit>(*box, "Status-bar text"), "Peak");
    // Escape comes after a field was edited, so there is a change that could wrongly reach the
    // document.
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!w.frm.findChild<AreaPropertiesDialog *>());
    QCOMPARE(w.frm.document().entries(), before);
    QCOMPARE(w.frm.document().undoStack().count(), steps);
}

void TestAreaProperties::aDoubleClickOnTheListOrThePictureOpensTheBox()
{
    TwoAreas w;
    // Row 1 is the second area. visualRect answers in viewport coordinates, which is why the
    // double-click goes to the viewport and not to the list itself.
    const QRect line = ui(w.frm).Navig->visualRect(ui(w.frm).Navig->model()->index(1, 0));
    QTest::mouseDClick(ui(w.frm).Navig->viewport(), Qt::LeftButton, {}, line.center());
    AreaPropertiesDialog *box = w.box();
    QVERIFY(box);
    QCOMPARE(boxField<QLineEdit>(*box, "Status-bar text")->text(), "Lake");
    box->reject();
    // Waits until this box is gone, so that the one found after the next double-click is the one
    // the picture opened.
    QTRY_VERIFY(!w.frm.findChild<AreaPropertiesDialog *>());
    // The double-click asked for the box, so the list's menu does not open after it.
    QVERIFY(!ui(w.frm).ListPop || !ui(w.frm).ListPop->isVisible());

    w.picture().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.picture()));
    // A double-click reaches a widget as press, release, double-click, release, and all four are
    // sent. The point 50,30 lies inside the first area, which spans 10 to 100 across and 10 to 50
    // down.
    w.mouse(QEvent::MouseButtonPress, {50, 30}, Qt::LeftButton, Qt::LeftButton);
    w.mouse(QEvent::MouseButtonRelease, {50, 30}, Qt::LeftButton, {});
    w.mouse(QEvent::MouseButtonDblClick, {50, 30}, Qt::LeftButton, Qt::LeftButton);
    w.mouse(QEvent::MouseButtonRelease, {50, 30}, Qt::LeftButton, {});
    box = w.box();
    QVERIFY(box);
    QCOMPARE(boxField<QLineEdit>(*box, "Status-bar text")->text(), "Mountain");
    // Beside the picture, the box covers not the area it is about.
    const PictureCanvas &canvas = w.canvas();
    // The edges belong to the area, so 10 to 100 is 91 pixels wide and 10 to 50 is 41 high. The
    // mapped rectangle is then moved to screen coordinates, those of the box's frame.
    const QRect area = canvas.mapFromScene(QRectF(10, 10, 91, 41)).boundingRect();
    QVERIFY(!box->frameGeometry().intersects(
        QRect(canvas.viewport()->mapToGlobal(area.topLeft()), area.size())));
    box->reject();
}

void TestAreaProperties::theListSaysWhatEachAreaDoes()
{
    TwoAreas w;
    // With the hints off the status-bar prompt is not asked, so the next area takes three answers
    // instead of four.
    w.frm.document().setToggle(PageToggle::hint1, false);
    w.add("010,100,050,150", {"far.html", "Main", "Far away"});
    const QAbstractItemModel &list = *ui(w.frm).Navig->model();
    QCOMPARE(list.index(0, 0).data().toString(), kMountain);
    QCOMPARE(list.index(0, 0).data(AreaListModel::DetailRole).toString(),
             "Mountain → mountain.html");
    // Without a status-bar text, the link text says what the area is.
    QCOMPARE(list.index(2, 0).data(AreaListModel::DetailRole).toString(), "Far away → far.html");
    QCOMPARE(list.index(1, 0).data(Qt::ToolTipRole).toString(), kLake + "  Lake → lake.html");
    QCOMPARE(list.index(1, 0).data(Qt::AccessibleDescriptionRole).toString(),
             kLake + "  Lake → lake.html");
}

void TestAreaProperties::aDrawnAreaCancelledLeavesNothing()
{
    AreaWindow w;
    const int steps = w.frm.document().undoStack().count();
    w.drag({10, 10}, {100, 50});
    AreaPropertiesDialog *box = w.box();
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!w.frm.findChild<AreaPropertiesDialog *>());
    QCOMPARE(w.frm.document().count(), 0);
    QCOMPARE(w.frm.document().undoStack().count(), steps);
    // The drawn area must be asked about in the box alone, so none of the questions recorded may
    // be a prompt.
    for (const Question &question : w.dialogs.asked())
        QVERIFY2(question.kind != Question::Kind::Prompt, qPrintable(describe(question)));
}

void TestAreaProperties::aDrawnAreaIsAddedSelectedAndThePictureKeepsTheKeyboard()
{
    AreaWindow w;
    w.drag({10, 10}, {100, 50});
    AreaPropertiesDialog *box = w.box();
    QVERIFY(box);
    // The new area stays outlined while its answers are asked.
    QVERIFY(drawnOutlineShown(w.canvas()));
    // It proposes what the prompts would: the coordinates as the status-bar text, index.html.
    QCOMPARE(boxField<QLineEdit>(*box, "Status-bar text")->text(), kMountain);
    QCOMPARE(boxField<QLineEdit>(*box, "Link")->text(), "index.html");
    QVERIFY(!boxField<QLineEdit>(*box, "Frame")->isVisible()); // the page uses no frames
    retype(boxField<QLineEdit>(*box, "Status-bar text"), "Tower");
    QTest::keyClick(boxField<QLineEdit>(*box, "Status-bar text"), Qt::Key_Return);
    QTRY_VERIFY(!w.frm.findChild<AreaPropertiesDialog *>());
    QVERIFY(!drawnOutlineShown(w.canvas()));

    QCOMPARE(w.frm.document().count(), 1);
    QCOMPARE(w.frm.document().at(0).answers.description, "Tower");
    // Proposed from the status-bar text and untouched, the link text followed it.
    QCOMPARE(w.frm.document().at(0).answers.linkText, "Tower");
    // The row is 0 because the map was empty before the drag.
    QCOMPARE(w.selectedRows(), QList<int>{0});
    QTRY_VERIFY(w.canvas().hasFocus());
    QVERIFY(w.picture().isActiveWindow());

    // The next drag needs no click first.
    w.drag({200, 100}, {300, 200});
    // This box is accepted untouched, so its proposals alone must be enough to add an area. The
    // selection then moves to row 1 and does not keep row 0.
    box = w.box();
    QVERIFY(box);
    box->accept();
    QCOMPARE(w.frm.document().count(), 2);
    QCOMPARE(w.selectedRows(), QList<int>{1});
}

QTEST_MAIN(TestAreaProperties)
#include "tst_areaproperties.moc"

// The entry list as a user works it: mouse, keys, and a model of any length.

#include "app/entrylistview.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace quillet;

namespace {

// The members are built in this order and destroyed in the reverse, so the model and the selection
// exist for as long as the view that refers to them.
struct List {
    QStringListModel model;
    QItemSelectionModel selection{&model};
    EntryListView view{model, selection};

    explicit List(int rows)
    {
        QStringList lines;
        for (int i = 0; i < rows; ++i)
            lines << QStringLiteral("line %1").arg(i);
        model.setStringList(lines);
        // A frame would take height from the viewport, and the scroll values expected below count
        // on ten whole rows.
        view.setFrameShape(QFrame::NoFrame); // as in the window: ten lines in sight
        view.resize(200, 10 * EntryListView::kRowHeight);
        view.show();
        view.setFocus();
    }

    // Gives -1 when nothing is selected, so that a missing selection cannot pass for row 0.
    int selectedRow() const
    {
        const QModelIndexList rows = selection.selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    QPoint centreOf(int row) const { return view.visualRect(model.index(row, 0)).center(); }
};

} // namespace

class TestEntryListView : public QObject {
    Q_OBJECT
private slots:
    void onlyTheLeftButtonSelects_data();
    void onlyTheLeftButtonSelects();
    void keysMoveTheSelectionAndKeepItInSight_data();
    void keysMoveTheSelectionAndKeepItInSight();
    void otherKeysGoToTheWindow();
    void theScrollRangeFollowsTheModel();
    void theSelectedLineIsDrawnHighlighted();
    void aDoubleClickSelectsTheLineAndSaysSo();
    void aNewLineIsScrolledIntoSight();
};

void TestEntryListView::onlyTheLeftButtonSelects_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selected");
    QTest::newRow("a left press selects the line under the pointer") << int(Qt::LeftButton) << 3;
    QTest::newRow("a right press keeps the line selected before") << int(Qt::RightButton) << 1;
    QTest::newRow("a middle press keeps it too") << int(Qt::MiddleButton) << 1;
}

void TestEntryListView::onlyTheLeftButtonSelects()
{
    QFETCH(int, button);
    QFETCH(int, selected);
    List list(5);
    QTest::mousePress(list.view.viewport(), Qt::LeftButton, {}, list.centreOf(1));
    QTest::mousePress(list.view.viewport(), Qt::MouseButton(button), {}, list.centreOf(3));
    QCOMPARE(list.selectedRow(), selected);
}

void TestEntryListView::keysMoveTheSelectionAndKeepItInSight_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("selected");
    // The scroll bar counts in rows, so its value is the number of the top line.
    QTest::addColumn<int>("firstInSight");

    QTest::newRow("down from nothing selects the first line")
        << QList<int>{Qt::Key_Down} << 0 << 0;
    QTest::newRow("end goes to the last line and shows it")
        << QList<int>{Qt::Key_End} << 99 << 90;
    QTest::newRow("up at the top stays there")
        << QList<int>{Qt::Key_Home, Qt::Key_Up} << 0 << 0;
    QTest::newRow("page down moves a page")
        << QList<int>{Qt::Key_Home, Qt::Key_PageDown} << 10 << 1;
    QTest::newRow("down past the last line stays on it")
        << QList<int>{Qt::Key_End, Qt::Key_Down} << 99 << 90;
}

void TestEntryListView::keysMoveTheSelectionAndKeepItInSight()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, selected);
    QFETCH(int, firstInSight);
    List list(100);
    for (int key : keys)
        QTest::keyClick(&list.view, Qt::Key(key));
    QCOMPARE(list.selectedRow(), selected);
    QCOMPARE(list.view.verticalScrollBar()->value(), firstInSight);
    // The point where the view says the line is must lead back to the same line once it has
    // scrolled.
    QCOMPARE(list.view.rowAt(list.centreOf(selected).y()), selected);
}

// Enter runs the window's default button and the undo keys belong to the window.
void TestEntryListView::otherKeysGoToTheWindow()
{
    List list(3);
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Z, Qt::ControlModifier}}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&list.view, &press);
        // An event starts out accepted, so false here means that the view itself passed the key
        // on.
        QVERIFY(!press.isAccepted());
    }
}

void TestEntryListView::theScrollRangeFollowsTheModel()
{
    List list(5);
    // The maximum is the rows beyond the ten in sight, never below 0: 5 rows give 0, then 100 give
    // 90, 50 give 40 and none give 0.
    QCOMPARE(list.view.verticalScrollBar()->maximum(), 0);
    list.model.insertRows(5, 95);
    QCOMPARE(list.view.verticalScrollBar()->maximum(), 90);
    list.model.removeRows(0, 50);
    QCOMPARE(list.view.verticalScrollBar()->maximum(), 40);
    list.model.setStringList({});
    QCOMPARE(list.view.verticalScrollBar()->maximum(), 0);
    // In an empty list even a point at the very top is on no row.
    QCOMPARE(list.view.rowAt(1), -1);
}

void TestEntryListView::theSelectedLineIsDrawnHighlighted()
{
    List list(5);
    QPalette palette = list.view.palette();
    // Fixed colours make the pixels below independent of the desktop's palette.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    list.view.setPalette(palette);
    // Set on the selection model directly, so the view has to repaint for a change it did not make
    // itself.
    list.selection.select(list.model.index(2, 0), QItemSelectionModel::ClearAndSelect);

    const QImage image = list.view.viewport()->grab().toImage();
    // Takes the pixel just inside the right end of the line, past the short text, so that it shows
    // the background and no part of a letter.
    const auto at = [&](int row) {
        return image.pixelColor(list.view.visualRect(list.model.index(row, 0)).right() - 1,
                                list.centreOf(row).y());
    };
    QCOMPARE(at(2), QColor(0x00, 0x00, 0x80));
    QCOMPARE(at(1), QColor(Qt::white));
    QCOMPARE(at(3), QColor(Qt::white));
}

void TestEntryListView::aDoubleClickSelectsTheLineAndSaysSo()
{
    List list(5);
    QSignalSpy doubleClicked(&list.view, &EntryListView::rowDoubleClicked);
    QTest::mouseDClick(list.view.viewport(), Qt::LeftButton, {}, list.centreOf(2));
    QCOMPARE(doubleClicked.size(), 1);
    QCOMPARE(doubleClicked.first().first().toInt(), 2);
    QCOMPARE(list.selectedRow(), 2);
    // Below the last line there is no row to ask for.
    QTest::mouseDClick(list.view.viewport(), Qt::LeftButton, {}, QPoint(10, 8 * EntryListView::kRowHeight));
    // Five lines end at five row heights and the click lies at eight, so the count must stay at
    // one.
    QCOMPARE(doubleClicked.size(), 1);
}

void TestEntryListView::aNewLineIsScrolledIntoSight()
{
    List list(30);
    QCOMPARE(list.view.verticalScrollBar()->value(), 0);
    list.model.insertRows(30, 1);
    QCOMPARE(list.view.verticalScrollBar()->value(), 21); // the last ten lines in sight
    // The second line is inserted at the other end, so the view has to scroll all the way back up
    // and not merely follow the end.
    list.model.insertRows(0, 1);
    QCOMPARE(list.view.verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TestEntryListView)
#include "tst_entrylistview.moc"

// The entry list as a screen reader reads it: a list with an item per row that follows the
// model. The events themselves reach only a real accessibility bridge; the at-spi test of
// the program checks them.

#include "app/entrylistview.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace quillet;

namespace {

QStringList numberedLines(int rows)
{
    QStringList lines;
    for (int i = 0; i < rows; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines;
}

// The list in a window with a field beside it to take the focus away.
struct List {
    // The layout makes the window the parent of view and field, so the window deletes both and
    // they need no delete here.
    QWidget window;
    QStringListModel model;
    QItemSelectionModel selection{&model};
    EntryListView *view = new EntryListView(model, selection);
    QLineEdit *field = new QLineEdit;

    explicit List(const QStringList &lines)
    {
        model.setStringList(lines);
        view->setAccessibleName(QStringLiteral("Areas"));
        // With no frame the viewport fills the fixed size, so exactly ten rows fit;
        // itemsSitOnTheirLines() counts on rows 0 to 9 being in sight and row 10 not.
        view->setFrameShape(QFrame::NoFrame);
        view->setFixedSize(200, 10 * EntryListView::kRowHeight); // ten lines in sight
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        // Focus shows in an item's state only while the window is active, so the wait comes before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus();
    }

    QAccessibleInterface *list() const { return QAccessible::queryAccessibleInterface(view); }
    // Asks the list anew on each call, which lets the tests compare the answer with an item
    // pointer they kept from before.
    QAccessibleInterface *item(int row) const { return list()->child(row); }

    QStringList itemNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->childCount(); ++row)
            names << item(row)->text(QAccessible::Name);
        return names;
    }

    // Accessible rectangles are in screen coordinates while visualRect() answers in those of the
    // viewport, so the corner is mapped and the size kept.
    QRect lineOnScreen(int row) const
    {
        const QRect line = view->visualRect(model.index(row, 0));
        return QRect(view->viewport()->mapToGlobal(line.topLeft()), line.size());
    }
};

using Change = std::function<void(QStringListModel &)>;

} // namespace

class TestEntryListAccessible : public QObject {
    Q_OBJECT
private slots:
    void itemsFollowTheRows_data();
    void itemsFollowTheRows();
    void theCurrentRowsItemIsFocusedAndSelected();
    void itemsSitOnTheirLines();
    void selectingARowIsAClickOnIt();
    void aLongListIsReadWhereAsked();
};

void TestEntryListAccessible::itemsFollowTheRows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("names");
    // The rows whose items a reader already held and may go on using.
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("an empty list has no items")
        << QStringList{} << Change([](QStringListModel &) {}) << QStringList{} << QStringList{};
    // Step by step: a, b becomes a, x, b and then a, x, b, y. The item of b was at row 1 and must
    // be the same object at row 2.
    QTest::newRow("added rows bring items and move those after them")
        << QStringList{"a", "b"} << Change([](QStringListModel &m) {
               m.insertRows(1, 1);
               m.setData(m.index(1), "x");
               m.insertRows(3, 1);
               m.setData(m.index(3), "y");
           })
        << QStringList{"a", "x", "b", "y"} << QStringList{"a", "b"};
    QTest::newRow("a deleted row takes its item with it")
        << QStringList{"a", "b", "c"} << Change([](QStringListModel &m) { m.removeRows(1, 1); })
        << QStringList{"a", "c"} << QStringList{"a", "c"};
    // The text "a" is in the list before and after, yet its old item must go: a reset says nothing
    // about which rows survived, so none may be kept.
    QTest::newRow("a reset leaves no item of the rows before")
        << QStringList{"a", "b"}
        << Change([](QStringListModel &m) { m.setStringList({"a", "q", "r"}); })
        << QStringList{"a", "q", "r"} << QStringList{};
}

// Notes the id of each row's item, changes the model, then checks the list from both sides: the
// new rows through child(), the old items through their ids.
void TestEntryListAccessible::itemsFollowTheRows()
{
    QFETCH(QStringList, lines);
    QFETCH(Change, change);
    QFETCH(QStringList, names);
    QFETCH(QStringList, kept);

    List list(lines);
    // Ids are kept and not pointers, because an id can still be looked up after its item is
    // deleted and then gives null. The line's text is the key, so the lines of one case must
    // differ from each other.
    QHash<QString, QAccessible::Id> before;
    for (int row = 0; row < lines.size(); ++row)
        before.insert(lines[row], QAccessible::uniqueId(list.item(row)));

    change(list.model);

    QAccessibleInterface *areas = list.list();
    QCOMPARE(areas->role(), QAccessible::List);
    QCOMPARE(areas->text(QAccessible::Name), QStringLiteral("Areas"));
    QCOMPARE(areas->tableInterface()->rowCount(), names.size());
    QCOMPARE(list.itemNames(), names);
    for (int row = 0; row < names.size(); ++row) {
        QAccessibleInterface *item = list.item(row);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), areas);
        QCOMPARE(areas->indexOfChild(item), row);
        QCOMPARE(item->tableCellInterface()->rowIndex(), row);
    }
    // One past the last row there is no item; for the empty list that is row 0.
    QCOMPARE(list.item(names.size()), nullptr);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QAccessibleInterface *held = QAccessible::accessibleInterface(it.value());
        if (kept.contains(it.key())) {
            QVERIFY2(held, qPrintable(it.key()));
            // The very object held before must now answer for the row its text has moved to, not a
            // new item with the same name.
            QCOMPARE(held, list.item(int(names.indexOf(it.key()))));
        } else {
            QVERIFY2(!held, qPrintable(it.key())); // deleted, not left pointing at a row
        }
    }
}

void TestEntryListAccessible::theCurrentRowsItemIsFocusedAndSelected()
{
    // Nothing is selected at first, so three Down keys lead to rows 0, 1 and 2.
    List list(numberedLines(5));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list.view, Qt::Key_Down);

    const QAccessible::State current = list.item(2)->state();
    QVERIFY(current.focused);
    QVERIFY(current.selected);
    QVERIFY(current.focusable);
    QVERIFY(current.selectable);
    const QAccessible::State other = list.item(1)->state();
    QVERIFY(!other.focused);
    QVERIFY(!other.selected);
    QVERIFY(other.selectable);
    QCOMPARE(list.list()->focusChild(), list.item(2));
    QCOMPARE(list.list()->tableInterface()->selectedRows(), QList<int>{2});
    QCOMPARE(list.list()->tableInterface()->selectedCells(),
             QList<QAccessibleInterface *>{list.item(2)});

    // Without the focus the line stays selected.
    list.field->setFocus();
    // Focus and selection are separate states: the field takes the first away and must leave the
    // second.
    QVERIFY(!list.item(2)->state().focused);
    QVERIFY(list.item(2)->state().selected);
    QCOMPARE(list.list()->focusChild(), nullptr);
}

void TestEntryListAccessible::itemsSitOnTheirLines()
{
    List list(numberedLines(30));
    for (int row : {0, 9}) {
        QCOMPARE(list.item(row)->rect(), list.lineOnScreen(row));
        QCOMPARE(list.list()->childAt(list.lineOnScreen(row).center().x(),
                                      list.lineOnScreen(row).center().y()),
                 list.item(row));
        QVERIFY(!list.item(row)->state().offscreen);
    }
    // Row 10 is the first one below the ten in sight, so this checks the edge itself.
    QVERIFY(list.item(10)->state().offscreen);

    // Of 30 rows the last ten are 20 to 29, which puts row 29 in sight and row 0 out of it.
    QTest::keyClick(list.view, Qt::Key_End); // the last ten lines come into sight
    QCOMPARE(list.item(29)->rect(), list.lineOnScreen(29));
    QVERIFY(!list.item(29)->state().offscreen);
    QVERIFY(list.item(0)->state().offscreen);
    // One pixel below the viewport is no line of the list, though the point is still inside the
    // window.
    const QPoint below = list.view->viewport()->mapToGlobal(
        QPoint(1, list.view->viewport()->height() + 1));
    QCOMPARE(list.list()->childAt(below.x(), below.y()), nullptr);
}

void TestEntryListAccessible::selectingARowIsAClickOnIt()
{
    List list(numberedLines(5));
    QAccessibleTableInterface *table = list.list()->tableInterface();
    QVERIFY(table->selectRow(3));
    // The table interface must work on the selection model that the view was given, not on a state
    // of its own.
    QCOMPARE(list.selection.currentIndex().row(), 3);
    QVERIFY(table->isRowSelected(3));
    QVERIFY(table->selectRow(1));
    // Row 3 must have been let go: selecting a row replaces the selection and does not add to it.
    QCOMPARE(table->selectedRows(), QList<int>{1});
    // Taking the selection off a row is refused, and so is row 5, one past the last of five.
    // Neither refusal may disturb row 1, as the last check shows.
    QVERIFY(!table->unselectRow(1));
    QVERIFY(!table->selectRow(5));
    QCOMPARE(table->selectedRows(), QList<int>{1});
}

void TestEntryListAccessible::aLongListIsReadWhereAsked()
{
    List list(numberedLines(100000));
    QCOMPARE(list.list()->childCount(), 100000);
    QAccessibleInterface *last = list.item(99999);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("line 99999"));
    // Asked for twice, a row gives the same item.
    QCOMPARE(list.item(99999), last);

    list.model.removeRows(0, 50000);
    // Removing 50,000 rows in front moves row 99999 to 49999. The item held from before must
    // follow to its new row and still read the same text.
    QCOMPARE(list.item(49999), last);
    QCOMPARE(list.list()->indexOfChild(last), 49999);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("line 99999"));
}

QTEST_MAIN(TestEntryListAccessible)
#include "tst_entrylistaccessible.moc"

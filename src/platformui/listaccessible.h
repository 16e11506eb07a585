#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;
class QAbstractScrollArea;
class QItemSelection;
class QItemSelectionModel;
class QModelIndex;

namespace quillet {

// What screen readers and UI automation see of a list: a list named by the list's
// accessible name, with one item per row named by the row's display text and described by
// its accessible description, selectable as the row is and focused only while the list
// has the keyboard. It is also a table of one column, as Qt's own lists are, which tells
// the tools not to walk every item of a long list. An item is made only when a tool asks
// for its row, so a list of a hundred thousand rows costs what is read of it; an item
// follows its row when rows before it come or go, and is deleted with its row. Each kind
// of list says where its rows show and how a tool selects one.
class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The interface of a list showing its model's rows in its viewport.
    explicit ListAccessible(QAbstractScrollArea *list);
    ~ListAccessible() override;

    // The rows the list shows; a list may be given another model after its interface is
    // made, and the items then start again on the new one.
    virtual QAbstractItemModel *model() const = 0;
    // The list's selection of rows.
    virtual QItemSelectionModel *selectionModel() const = 0;
    // Where the row's line shows, in the viewport's coordinates.
    virtual QRect rowRect(const QModelIndex &index) const = 0;
    // The row whose line is at the point of the viewport, or -1.
    virtual int rowAt(const QPoint &at) const = 0;
    // Selects the row and makes it current, as a click on it does.
    virtual void clickRow(int row) = 0;

    // The list.
    QAbstractScrollArea *list() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int rowCount() const override { return childCount(); }
    int columnCount() const override { return 1; }
    QString rowDescription(int) const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QList<int> selectedRows() const override;
    int selectedRowCount() const override;
    bool isRowSelected(int row) const override;
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface *> selectedCells() const override;
    // A row is unselected only by selecting another, as with the mouse.
    bool selectRow(int row) override;
    bool unselectRow(int) override { return false; }
    // The one column is never selected as a whole.
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The items follow the model's own signals, which come before this notice.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    void followModel() const;
    void forgetItems() const;
    void followRows(QAccessibleTableModelChangeEvent::ModelChangeType change, int first, int last);

    // The model the items stand on.
    mutable QPointer<QAbstractItemModel> m_model;
    // The items made so far, by row.
    mutable QHash<int, QAccessible::Id> m_items;
    // Holds the connections to the model, which end with this interface.
    mutable QObject m_rowWatch;
};

// The interface of one of Qt's item views shown as a list: a tool selects a row as a click
// does, clearing the others. The view sends its own notices of focus and selection.
class ItemViewListAccessible final : public ListAccessible {
public:
    explicit ItemViewListAccessible(QAbstractItemView *view);

    QAbstractItemModel *model() const override;
    QItemSelectionModel *selectionModel() const override;
    QRect rowRect(const QModelIndex &index) const override;
    int rowAt(const QPoint &at) const override;
    void clickRow(int row) override;

private:
    QAbstractItemView *view() const;
};

// Tells the accessibility tools that the row became the current one: while the list has
// the focus, the row's item takes it.
void notifyCurrentRow(QWidget *list, int row);

// Tells them which rows' items became selected and which stopped being so.
void notifySelectionChanged(QWidget *list, const QItemSelection &selected,
                            const QItemSelection &deselected);

} // namespace quillet

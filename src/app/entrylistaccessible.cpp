#include "entrylistaccessible.h"

#include "entrylistview.h"

#include "map/rowselection.h"
#include "platformui/accessiblecell.h"
#include "platformui/accessiblefactory.h"

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

namespace quillet {

namespace {

// One row's item, which the list's interface deletes when its row goes. The persistent
// index keeps it on its row while rows before it are inserted or removed.
class EntryAccessible final : public AccessibleCell {
public:
    EntryAccessible(EntryListView *list, const QModelIndex &index)
        : AccessibleCell(list), m_list(list), m_index(index)
    {
    }

    const EntryListView *list() const { return m_list; }
    // -1 once the row has been removed.
    int row() const { return m_index.isValid() ? m_index.row() : -1; }

    bool isValid() const override { return AccessibleCell::isValid() && m_index.isValid(); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return m_index.data().toString();
        case QAccessible::Description:
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        default: return {};
        }
    }

    QRect rect() const override
    {
        const QRect line = m_list->visualRect(m_index);
        return QRect(m_list->viewport()->mapToGlobal(line.topLeft()), line.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        state.focusable = m_list->focusPolicy() != Qt::NoFocus;
        state.focused = m_list->hasFocus() && m_index == m_list->selectionModel()->currentIndex();
        state.offscreen = !m_list->viewport()->rect().intersects(m_list->visualRect(m_index));
        state.disabled = !m_list->isEnabled();
        state.invisible = !m_list->isVisible();
        return state;
    }

    bool isSelected() const override { return m_list->selectionModel()->isSelected(m_index); }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row(); }

private:
    EntryListView *m_list; // lives as long as the cell is valid
    QPersistentModelIndex m_index;
};

class EntryListAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit EntryListAccessible(EntryListView *list) : QAccessibleWidget(list, QAccessible::List)
    {
        using Change = QAccessibleTableModelChangeEvent;
        QAbstractItemModel *model = list->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_rowWatch,
                         [this](const QModelIndex &, int first, int last) {
                             followRows(Change::RowsInserted, first, last);
                         });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_rowWatch,
                         [this](const QModelIndex &, int first, int last) {
                             followRows(Change::RowsRemoved, first, last);
                         });
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_rowWatch,
                         [this] { followRows(Change::ModelReset, -1, -1); });
    }

    ~EntryListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->model()->rowCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const QModelIndex row = list()->model()->index(index, 0);
        if (!row.isValid())
            return nullptr;
        QAccessible::Id &id = m_items[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new EntryAccessible(list(), row));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *item = dynamic_cast<const EntryAccessible *>(child);
        return item && item->list() == list() ? item->row() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!list()->viewport()->rect().contains(at))
            return nullptr;
        return child(list()->rowAt(at.y()));
    }
    QAccessibleInterface *focusChild() const override
    {
        return list()->hasFocus() ? child(list()->selectionModel()->currentIndex().row())
                                  : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return column == 0 ? child(row) : nullptr;
    }
    int rowCount() const override { return childCount(); }
    int columnCount() const override { return 1; }
    QString rowDescription(int) const override { return {}; }
    QString columnDescription(int) const override { return {}; }

    QList<int> selectedRows() const override
    {
        return rowsOfSelection(list()->selectionModel()->selection());
    }
    int selectedRowCount() const override
    {
        return rowCountOfSelection(list()->selectionModel()->selection());
    }
    bool isRowSelected(int row) const override
    {
        return list()->selectionModel()->isRowSelected(row);
    }
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (int row : selectedRows())
            cells << child(row);
        return cells;
    }
    // Selecting a row is what a click on it does; a row is unselected only by selecting
    // another, as with the mouse.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        list()->select(row);
        return true;
    }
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
    EntryListView *list() const { return static_cast<EntryListView *>(widget()); }

    // Once the model has changed, files each item under its row again and deletes those
    // whose row went, then says what changed.
    void followRows(QAccessibleTableModelChangeEvent::ModelChangeType change, int first, int last)
    {
        QHash<int, QAccessible::Id> kept;
        for (QAccessible::Id id : std::as_const(m_items)) {
            const auto *item = static_cast<EntryAccessible *>(QAccessible::accessibleInterface(id));
            if (item && item->row() >= 0)
                kept.insert(item->row(), id);
            else
                QAccessible::deleteAccessibleInterface(id);
        }
        m_items = std::move(kept);

        QAccessibleTableModelChangeEvent event(list(), change);
        event.setFirstRow(first);
        event.setLastRow(last);
        QAccessible::updateAccessibility(&event);
    }

    // The items made so far, by row.
    mutable QHash<int, QAccessible::Id> m_items;
    // Holds the connections to the model, which end with this interface.
    QObject m_rowWatch;
};

QAccessibleInterface *entryListInterface(const QString &, QObject *object)
{
    auto *list = qobject_cast<EntryListView *>(object);
    return list ? new EntryListAccessible(list) : nullptr;
}

void notifyRow(EntryListView *list, int row, QAccessible::Event type)
{
    QAccessibleEvent event(list, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installEntryListAccessibility()
{
    installAccessibleFactoryOnce<entryListInterface>();
}

void notifyCurrentRow(EntryListView *list, int row)
{
    if (list->hasFocus() && row >= 0)
        notifyRow(list, row, QAccessible::Focus);
}

void notifySelectionChanged(EntryListView *list, const QItemSelection &selected,
                            const QItemSelection &deselected)
{
    for (const auto &[rows, type] : {std::pair{&deselected, QAccessible::SelectionRemove},
                                     std::pair{&selected, QAccessible::SelectionAdd}}) {
        for (const QItemSelectionRange &range : *rows)
            for (int row = range.top(); row <= range.bottom(); ++row)
                notifyRow(list, row, type);
    }
}

} // namespace quillet

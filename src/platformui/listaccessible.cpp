#include "listaccessible.h"

#include "accessiblecell.h"

#include "platform/rowselection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

namespace quillet {

namespace {

// One row's item, which the list's interface deletes when its row goes, before the
// interface itself goes. The persistent index keeps it on its row while rows before it are
// inserted or removed.
class ListItemAccessible final : public AccessibleCell {
public:
    ListItemAccessible(const ListAccessible *table, const QModelIndex &index)
        : AccessibleCell(table->list()), m_table(table), m_index(index)
    {
    }

    const ListAccessible *owner() const { return m_table; }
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
        const QRect line = m_table->rowRect(m_index);
        return QRect(m_table->list()->viewport()->mapToGlobal(line.topLeft()), line.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        const QAbstractScrollArea *list = m_table->list();
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        state.focusable = list->focusPolicy() != Qt::NoFocus;
        state.focused = list->hasFocus() && m_index == m_table->selectionModel()->currentIndex();
        state.offscreen = !list->viewport()->rect().intersects(m_table->rowRect(m_index));
        state.disabled = !list->isEnabled();
        state.invisible = !list->isVisible();
        return state;
    }

    bool isSelected() const override { return m_table->selectionModel()->isSelected(m_index); }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row(); }

private:
    const ListAccessible *m_table; // deletes this cell before it goes
    QPersistentModelIndex m_index;
};

void notifyRow(QWidget *list, int row, QAccessible::Event type)
{
    QAccessibleEvent event(list, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ListAccessible::ListAccessible(QAbstractScrollArea *list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

ListAccessible::~ListAccessible()
{
    forgetItems();
}

// Watches the list's model from the first question on, and again whenever it is another.
void ListAccessible::followModel() const
{
    QAbstractItemModel *model = this->model();
    if (model == m_model)
        return;
    forgetItems();
    if (m_model)
        QObject::disconnect(m_model, nullptr, &m_rowWatch, nullptr);
    m_model = model;
    auto *self = const_cast<ListAccessible *>(this);
    using Change = QAccessibleTableModelChangeEvent;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_rowWatch,
                     [self](const QModelIndex &, int first, int last) {
                         self->followRows(Change::RowsInserted, first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_rowWatch,
                     [self](const QModelIndex &, int first, int last) {
                         self->followRows(Change::RowsRemoved, first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, &m_rowWatch,
                     [self] { self->followRows(Change::ModelReset, -1, -1); });
}

void ListAccessible::forgetItems() const
{
    for (QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
    m_items.clear();
}

QAbstractScrollArea *ListAccessible::list() const
{
    return static_cast<QAbstractScrollArea *>(widget());
}

int ListAccessible::childCount() const
{
    followModel();
    return m_model->rowCount();
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    followModel();
    const QModelIndex row = m_model->index(index, 0);
    if (!row.isValid())
        return nullptr;
    QAccessible::Id &id = m_items[index];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new ListItemAccessible(this, row));
    return QAccessible::accessibleInterface(id);
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const ListItemAccessible *>(child);
    return item && item->owner() == this ? item->row() : -1;
}

QAccessibleInterface *ListAccessible::childAt(int x, int y) const
{
    const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!list()->viewport()->rect().contains(at))
        return nullptr;
    return child(rowAt(at));
}

QAccessibleInterface *ListAccessible::focusChild() const
{
    return list()->hasFocus() ? child(selectionModel()->currentIndex().row()) : nullptr;
}

void *ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *ListAccessible::cellAt(int row, int column) const
{
    return column == 0 ? child(row) : nullptr;
}

QList<int> ListAccessible::selectedRows() const
{
    return rowsOfSelection(selectionModel()->selection());
}

int ListAccessible::selectedRowCount() const
{
    return rowCountOfSelection(selectionModel()->selection());
}

bool ListAccessible::isRowSelected(int row) const
{
    return selectionModel()->isRowSelected(row);
}

QList<QAccessibleInterface *> ListAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int row : selectedRows())
        cells << child(row);
    return cells;
}

bool ListAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    clickRow(row);
    return true;
}

// Once the model has changed, files each item under its row again and deletes those whose
// row went, then says what changed.
void ListAccessible::followRows(QAccessibleTableModelChangeEvent::ModelChangeType change,
                                int first, int last)
{
    QHash<int, QAccessible::Id> kept;
    for (QAccessible::Id id : std::as_const(m_items)) {
        const auto *item = static_cast<ListItemAccessible *>(QAccessible::accessibleInterface(id));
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

ItemViewListAccessible::ItemViewListAccessible(QAbstractItemView *view)
    : ListAccessible(view)
{
}

QAbstractItemModel *ItemViewListAccessible::model() const
{
    return view()->model();
}

QItemSelectionModel *ItemViewListAccessible::selectionModel() const
{
    return view()->selectionModel();
}

QRect ItemViewListAccessible::rowRect(const QModelIndex &index) const
{
    return view()->visualRect(index);
}

int ItemViewListAccessible::rowAt(const QPoint &at) const
{
    return view()->indexAt(at).row();
}

void ItemViewListAccessible::clickRow(int row)
{
    view()->selectionModel()->setCurrentIndex(view()->model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect);
}

QAbstractItemView *ItemViewListAccessible::view() const
{
    return static_cast<QAbstractItemView *>(list());
}

void notifyCurrentRow(QWidget *list, int row)
{
    if (list->hasFocus() && row >= 0)
        notifyRow(list, row, QAccessible::Focus);
}

void notifySelectionChanged(QWidget *list, const QItemSelection &selected,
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

/*
 * Answers accessibility queries about an entry list by forwarding them to the view, so model,
 * selection and row geometry have one source. The factory makes an interface for an EntryListView
 * and returns null for any other object, which leaves that object to other factories.
 */
#include "entrylistaccessible.h"

#include "entrylistview.h"

#include "platformui/accessiblefactory.h"
#include "platformui/listaccessible.h"

namespace quillet {

namespace {

class EntryListAccessible final : public ListAccessible {
public:
    explicit EntryListAccessible(EntryListView *list) : ListAccessible(list) {}

    QAbstractItemModel *model() const override { return entries()->model(); }
    QItemSelectionModel *selectionModel() const override { return entries()->selectionModel(); }
    QRect rowRect(const QModelIndex &index) const override { return entries()->visualRect(index); }
    int rowAt(const QPoint &at) const override { return entries()->rowAt(at.y()); }
    void clickRow(int row) override { entries()->select(row); }

private:
    // The constructor accepts nothing but an EntryListView, which is what makes this static cast
    // valid.
    EntryListView *entries() const { return static_cast<EntryListView *>(list()); }
};

QAccessibleInterface *entryListInterface(const QString &, QObject *object)
{
    auto *list = qobject_cast<EntryListView *>(object);
    return list ? new EntryListAccessible(list) : nullptr;
}

} // namespace

void installEntryListAccessibility()
{
    installAccessibleFactoryOnce<entryListInterface>();
}

} // namespace quillet

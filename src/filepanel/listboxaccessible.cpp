/*
 * Supplies the accessible interface for the panel's two lists through one factory that tells them
 * apart by type.
 */
#include "listboxaccessible.h"

#include "directorylistbox.h"
#include "filelistbox.h"

#include "platformui/accessiblefactory.h"
#include "platformui/listaccessible.h"

namespace quillet {

namespace {

QAccessibleInterface *panelListInterface(const QString &, QObject *object)
{
    if (auto *files = qobject_cast<FileListBox *>(object))
        return new ItemViewListAccessible(files);
    if (auto *directories = qobject_cast<DirectoryListBox *>(object))
        return new ItemViewListAccessible(directories);
    // Null tells Qt that this factory does not handle the object, so others can be asked.
    return nullptr;
}

} // namespace

void installPanelListAccessibility()
{
    installAccessibleFactoryOnce<panelListInterface>();
}

} // namespace quillet

/*
 * Gives QAccessible an interface with the Window role for a TMainFrm, and null for other objects,
 * which leaves them to Qt's other factories.
 */
#include "windowaccessible.h"

#include "mainfrm.h"

#include "platformui/accessiblefactory.h"

#include <QAccessibleWidget>

namespace quillet {

namespace {

QAccessibleInterface *mainWindowInterface(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<TMainFrm *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void installMainWindowAccessibility()
{
    installAccessibleFactoryOnce<mainWindowInterface>();
}

} // namespace quillet

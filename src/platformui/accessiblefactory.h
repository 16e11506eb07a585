#pragma once

#include <QAccessible>

namespace quillet {

// Installs an accessibility factory the first time it is asked for, however often its
// controls ask: each control calls it as it is made.
template <QAccessible::InterfaceFactory factory>
void installAccessibleFactoryOnce()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

} // namespace quillet

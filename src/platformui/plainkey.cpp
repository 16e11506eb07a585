/*
 * Compares the key exactly but masks the modifiers, so Shift+Return passes as Return, Ctrl+Return
 * does not.
 */
#include "plainkey.h"

#include <QKeyEvent>

namespace quillet {

bool isPlainKey(const QKeyEvent &event, int key)
{
    return event.key() == key
        && !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace quillet

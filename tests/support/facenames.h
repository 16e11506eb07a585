#pragma once

#include "controls/buttontypes.h"

#include <QString>

namespace quillet::test {

// "up", "disabled", "pressed" or "latched", for test row names and logs.
inline QString faceName(TButtonFace face)
{
    static const char *const names[] = {"up", "disabled", "pressed", "latched"};
    return QString::fromLatin1(names[face]);
}

} // namespace quillet::test

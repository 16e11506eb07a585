#pragma once

#include "platform/colorvalue.h"

namespace quillet {

// The five colour roles of a page.
struct PageColors {
    ColorValue text;
    ColorValue link;
    ColorValue visitedLink;
    ColorValue activeLink;
    ColorValue background;
};

} // namespace quillet

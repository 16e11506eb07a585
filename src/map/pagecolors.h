/*
 * Holds a page's colours and gives access to each by its role, for reading or for writing through
 * a reference.
 */
#pragma once

#include "platform/colorvalue.h"

namespace quillet {

// The five colours of a page that the user picks.
enum class ColorRole { Text, Link, VisitedLink, ActiveLink, Background };

// The page's five colours.
struct PageColors {
    ColorValue text = clBlack;
    ColorValue link = clBlue;
    ColorValue visitedLink = clPurple;
    ColorValue activeLink = clRed;
    ColorValue background = clWhite;

    // Shares the switch below: the cast only picks the other overload, which writes nothing, and
    // the colour is returned as a copy.
    ColorValue of(ColorRole role) const { return const_cast<PageColors *>(this)->of(role); }
    ColorValue &of(ColorRole role)
    {
        switch (role) {
        case ColorRole::Text: return text;
        case ColorRole::Link: return link;
        case ColorRole::VisitedLink: return visitedLink;
        case ColorRole::ActiveLink: return activeLink;
        case ColorRole::Background: break;
        }
        return background;
    }

    bool operator==(const PageColors &) const = default;
};

} // namespace quillet

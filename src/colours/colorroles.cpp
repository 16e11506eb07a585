/*
 * Maps each role to a fixed caption by a switch; a value that matches no case leaves it and gives
 * an empty string.
 */
#include "colorroles.h"

namespace quillet {

QString roleCaption(ColorRole role)
{
    switch (role) {
    case ColorRole::Text: return QStringLiteral("Text");
    case ColorRole::Link: return QStringLiteral("Link");
    case ColorRole::VisitedLink: return QStringLiteral("Visited Link");
    case ColorRole::ActiveLink: return QStringLiteral("Active Link");
    case ColorRole::Background: return QStringLiteral("Background Color");
    }
    return {};
}

} // namespace quillet

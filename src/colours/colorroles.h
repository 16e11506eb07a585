#pragma once

#include "platform/colorvalue.h"

#include <QList>
#include <QString>

namespace quillet {

// The five colours of a page that the user picks.
enum class ColorRole { Text, Link, VisitedLink, ActiveLink, Background };

// The caption that names a role as the current one: "Text", "Link", "Visited Link",
// "Active Link" or "Background Color".
QString roleCaption(ColorRole role);

struct RoleColor {
    ColorRole role;
    ColorValue color;
};

// What a new foreground cell (0 to 15) of the colour grid does: each role whose caption
// equals the current role's caption, both lower-cased in A to Z only, takes the cell's grid
// colour. The roles are tested one by one in the order text, link, active link, visited
// link, background; a caption that names no role gives no colour.
QList<RoleColor> colorsForCell(const QString &currentCaption, int cell);

} // namespace quillet

/*
 * Joins colour names and role names into spoken text, the role first for a control, the colour
 * first for a cell.
 */
#include "accessiblenames.h"

#include "platform/gridcolors.h"

namespace quillet {

QString roleControlName(const QString &role, ColorValue color)
{
    return role + QStringLiteral(": ") + colorName(color);
}

QString gridCellName(int cell, const QStringList &roles)
{
    return (QStringList{colorName(kGridColors[size_t(cell)])} + roles).join(QStringLiteral(", "));
}

} // namespace quillet

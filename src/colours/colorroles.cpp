#include "colorroles.h"

#include "platform/gridcolors.h"
#include "platform/paths.h"

#include <array>

namespace quillet {

namespace {

constexpr std::array kTestOrder = {ColorRole::Text, ColorRole::Link, ColorRole::ActiveLink,
                                   ColorRole::VisitedLink, ColorRole::Background};

} // namespace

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

QList<RoleColor> colorsForCell(const QString &currentCaption, int cell)
{
    Q_ASSERT(cell >= 0 && cell < int(kGridColors.size()));
    const QString current = asciiLower(currentCaption);
    QList<RoleColor> colors;
    for (ColorRole role : kTestOrder) {
        if (current == asciiLower(roleCaption(role)))
            colors.append({role, kGridColors[size_t(cell)]});
    }
    return colors;
}

} // namespace quillet

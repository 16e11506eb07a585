#pragma once

#include "map/areashapes.h"

#include <QMetaType>
#include <QStringList>
#include <QTest>

// Shapes as the tests of geometry write them, and how a failed comparison shows one.

namespace quillet::testshapes {

inline AreaShape rect(int left, int top, int right, int bottom)
{
    return AreaRect{left, top, right, bottom};
}

inline AreaShape circle(int x, int y, int radius)
{
    return AreaCircle{{x, y}, radius};
}

inline AreaShape polygon(std::initializer_list<QPoint> points)
{
    return AreaPolygon{points};
}

// A U open at the top: two arms 0-10 and 20-30 wide standing on a base 20 high.
inline AreaShape notched()
{
    return polygon({{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 50}, {0, 50}});
}

inline QString describe(const AreaShape &shape)
{
    if (const auto *r = std::get_if<AreaRect>(&shape))
        return QStringLiteral("rect %1,%2,%3,%4").arg(r->left).arg(r->top).arg(r->right).arg(r->bottom);
    if (const auto *c = std::get_if<AreaCircle>(&shape))
        return QStringLiteral("circle %1,%2,%3").arg(c->centre.x()).arg(c->centre.y()).arg(c->radius);
    QStringList points;
    for (const QPoint &p : std::get<AreaPolygon>(shape).points)
        points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return QStringLiteral("polygon ") + points.join(u',');
}

} // namespace quillet::testshapes

Q_DECLARE_METATYPE(quillet::AreaShape)

namespace QTest {
template <>
inline char *toString(const quillet::AreaShape &shape)
{
    return qstrdup(quillet::testshapes::describe(shape).toLatin1());
}
} // namespace QTest

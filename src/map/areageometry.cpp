#include "areageometry.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The value of three ASCII digits, or nothing when a position holds anything else.
std::optional<int> threeDigits(QStringView text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

AreaGeometry::AreaGeometry() : m_text(u"   ,   ,   ,   "_s) {}

AreaGeometry::AreaGeometry(const AreaShape &shape)
    : m_text(shapeCoordinatesText(shape)), m_shape(shape)
{
}

AreaGeometry AreaGeometry::fromCoordinatesText(const QString &text)
{
    AreaGeometry geometry;
    geometry.m_text = text;
    if (const auto rect = rectOf(text))
        geometry.m_shape = *rect;
    return geometry;
}

AreaGeometry AreaGeometry::restOfPicture()
{
    AreaGeometry geometry;
    geometry.m_text.clear();
    geometry.m_restOfPicture = true;
    return geometry;
}

std::optional<AreaRect> AreaGeometry::rect() const
{
    if (const auto *rect = m_shape ? std::get_if<AreaRect>(&*m_shape) : nullptr)
        return *rect;
    return std::nullopt;
}

bool AreaGeometry::fitsCoordinatesField() const
{
    if (m_restOfPicture)
        return false;
    if (!m_shape)
        return true;
    const auto r = rect();
    return r && std::max({r->left, r->top, r->right, r->bottom}) <= 999;
}

QString AreaGeometry::displayLine() const
{
    if (m_restOfPicture)
        return u"default"_s;
    return m_shape ? shapeDisplayLine(*m_shape) : m_text;
}

QString coordinatesText(const AreaRect &rect)
{
    return shapeCoordinatesText(rect);
}

std::optional<AreaRect> rectOf(const QString &coordinates)
{
    if (coordinates.size() != 15)
        return std::nullopt;
    int values[4];
    for (int group = 0; group < 4; ++group) {
        if (group > 0 && coordinates[group * 4 - 1] != u',')
            return std::nullopt;
        const std::optional<int> value = threeDigits(QStringView(coordinates).mid(group * 4, 3));
        if (!value)
            return std::nullopt;
        values[group] = *value;
    }
    return AreaRect{values[0], values[1], values[2], values[3]};
}

} // namespace quillet

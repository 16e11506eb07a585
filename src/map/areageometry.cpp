/*
 * Keeps a coordinates text together with the rectangle it stands for. A known rectangle is
 * formatted into text, while a typed text is parsed by rectOf and gets a rectangle only if it
 * parses completely.
 */
#include "areageometry.h"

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

// The blanks have the field's length and commas but no digits, so the rectangle is left out here
// just as rectOf would leave it out.
AreaGeometry::AreaGeometry() : m_text(u"   ,   ,   ,   "_s) {}

// The qualified name is needed because the member coordinatesText() hides the free function inside
// the class.
AreaGeometry::AreaGeometry(const AreaRect &rect)
    : m_text(quillet::coordinatesText(rect)), m_rect(rect)
{
}

AreaGeometry AreaGeometry::fromCoordinatesText(const QString &text)
{
    AreaGeometry geometry;
    geometry.m_text = text;
    // "010,020,03 ,   " keeps its blanks in the text and gives no rectangle.
    geometry.m_rect = rectOf(text);
    return geometry;
}

QString coordinatesText(const AreaRect &rect)
{
    // Covers all four sides only when left is not beyond right and top not beyond bottom.
    Q_ASSERT(rect.left >= 0 && rect.top >= 0 && rect.right <= 999 && rect.bottom <= 999);
    return u"%1,%2,%3,%4"_s.arg(rect.left, 3, 10, QChar(u'0'))
        .arg(rect.top, 3, 10, QChar(u'0'))
        .arg(rect.right, 3, 10, QChar(u'0'))
        .arg(rect.bottom, 3, 10, QChar(u'0'));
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

#pragma once

#include <QString>

#include <optional>

namespace quillet {

// A rectangle in picture pixels, corners included, as the coordinates text gives it.
struct AreaRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const AreaRect &) const = default;
};

// Where an area lies on the picture. Today every area is a rectangle: one typed into the
// coordinates field, complete or not, or one whose corners are known as numbers (drawn,
// moved or read from a page). The page writes coordinatesText() as the area's coordinates
// and the list shows it; rect() is there when all four corners are.
class AreaGeometry {
public:
    // The untouched coordinates field's rectangle, "   ,   ,   ,   ".
    AreaGeometry();
    explicit AreaGeometry(const AreaRect &rect);

    // A coordinates text of the field's form kept exactly as typed.
    static AreaGeometry fromCoordinatesText(const QString &text);

    const QString &coordinatesText() const { return m_text; }
    const std::optional<AreaRect> &rect() const { return m_rect; }

    bool operator==(const AreaGeometry &) const = default;

private:
    QString m_text;
    std::optional<AreaRect> m_rect;
};

// "lll,ttt,rrr,bbb": each value in three digits, as the coordinates field holds them.
QString coordinatesText(const AreaRect &rect);

// The rectangle of a coordinates text of the field's form, when all twelve digits are there.
std::optional<AreaRect> rectOf(const QString &coordinates);

} // namespace quillet

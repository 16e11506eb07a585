#pragma once

#include "areashapes.h"

#include <QString>

#include <optional>

namespace quillet {

// Where an area lies on the picture: a rectangle typed into the coordinates field, complete
// or not; a shape whose numbers are known (drawn, moved or read from a page); or the rest
// of the picture, which a page names as its default area. The page writes
// coordinatesText() as the area's coordinates; shape() is there when all its numbers are.
class AreaGeometry {
public:
    // The untouched coordinates field's rectangle, "   ,   ,   ,   ".
    AreaGeometry();
    explicit AreaGeometry(const AreaShape &shape);
    explicit AreaGeometry(const AreaRect &rect) : AreaGeometry(AreaShape(rect)) {}

    // A coordinates text of the field's form kept exactly as typed.
    static AreaGeometry fromCoordinatesText(const QString &text);
    // The part of the picture no other area takes; it has no coordinates.
    static AreaGeometry restOfPicture();

    const QString &coordinatesText() const { return m_text; }
    const std::optional<AreaShape> &shape() const { return m_shape; }
    // The rectangle, when the area is a complete one.
    std::optional<AreaRect> rect() const;
    bool isRestOfPicture() const { return m_restOfPicture; }
    // Whether the coordinates field can hold it again: a typed text, or a rectangle whose
    // corners all lie within 0..999.
    bool fitsCoordinatesField() const;

    // What the entry list shows: the coordinates, a circle or polygon named first (see
    // shapeDisplayLine), the rest of the picture as "default".
    QString displayLine() const;

    bool operator==(const AreaGeometry &) const = default;

private:
    QString m_text;
    std::optional<AreaShape> m_shape;
    bool m_restOfPicture = false;
};

// "lll,ttt,rrr,bbb": each value in three digits or more, as the coordinates field writes them.
QString coordinatesText(const AreaRect &rect);

// The rectangle of a coordinates text of the field's form, when all twelve digits are there.
std::optional<AreaRect> rectOf(const QString &coordinates);

} // namespace quillet

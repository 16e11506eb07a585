#pragma once

#include "areashapes.h"

#include <QString>

#include <optional>

namespace quillet {

// The points of a polygon as the user types them: "10,20 30,40 55,90", numbers paired in
// order whether commas, spaces or semicolons part them.
QString polygonPointsText(const AreaPolygon &polygon);

// The polygon of a typed list of points, or none when a number is not a whole number an area
// can have (kMinCoordinate..kMaxCoordinate), one is left without its partner, or there are fewer points than a
// polygon area keeps.
std::optional<AreaPolygon> polygonOfText(const QString &text);

} // namespace quillet

#pragma once

#include "map/areashapes.h"

#include <QPainterPath>
#include <QTransform>

namespace quillet {

// The outline of a shape drawn on the picture, mapped by toView: a rectangle along the outer
// edges of its pixels, a circle round the middle of its centre pixel past the middles of its
// rim pixels, a polygon through the middles of its points.
QPainterPath shapeOutline(const AreaShape &shape, const QTransform &toView = {});

} // namespace quillet

#pragma once

#include "shapepixels.h"

#include <QList>

namespace quillet {

// How several areas are put in order with each other.
enum class Arrangement {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    AlignHorizontalCentres, // the centres on one vertical line
    AlignVerticalCentres,   // the centres on one horizontal line
    DistributeHorizontally, // equal gaps between them from left to right
    DistributeVertically,
    SameWidth,
    SameHeight,
    SameSize,
};

// The shapes arranged, in their order; an area's extent is its pixelBounds. Alignment goes to
// the outermost edge of them all, or to the middle of their common bounds; distributing
// keeps the first and the last in place and moves the others in between; the same size is
// the first shape's, each shape keeping its top left corner (a circle takes a radius of half
// the width, or of half the height for the same height). Fewer than two shapes, or three for
// distributing, stay as they are.
QList<AreaShape> arrangedShapes(const QList<AreaShape> &shapes, Arrangement arrangement);

} // namespace quillet

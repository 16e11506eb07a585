#pragma once

#include <QList>
#include <QPoint>

class QImage;

namespace quillet {

// The outer outline of the region of the picture around seed: the pixels connected to it
// side by side whose red, green and blue each lie within colourTolerance of the seed's.
// The outline runs through the centres of the region's outermost pixels (so, read as a
// polygon area, it covers the region to within one pixel; holes are left in), simplified so
// that no part of it strays more than simplifyTolerance picture pixels from the full outline.
// Empty when the seed lies outside the picture or the region encloses no area.
QList<QPoint> traceOutline(const QImage &picture, QPoint seed, int colourTolerance,
                           double simplifyTolerance);

} // namespace quillet

#pragma once

#include "map/areaentry.h"

namespace quillet::test {

// An entry as Add makes it of a coordinates text typed into the field.
inline AreaEntry typedEntry(const QString &coordinates, const AreaAnswers &answers,
                            const AreaToggles &toggles)
{
    return {AreaGeometry::fromCoordinatesText(coordinates), answers, toggles};
}

} // namespace quillet::test

#pragma once

#include "tagedit.h"

#include "map/areaentry.h"

namespace quillet {

// The attributes of an AREA that say what of the entry changed from before, and nothing
// else: a value the page derived at Load, such as a description read from a TITLE, is
// written only when the user changed it. tag is the area's start tag as written, whose
// status handler, if it has one, keeps its form. Without before, every attribute of a new
// area, in order.
QList<AttributeChange> areaChanges(const std::optional<AreaEntry> &before, const AreaEntry &after,
                                   const QByteArray &tag);

} // namespace quillet

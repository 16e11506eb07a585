#pragma once

#include "pageinput.h"

namespace quillet {

class ComposedAreas;
class MapDocument;

// What Generate writes for this document with the picture at picturePath: its entries,
// with their classic lines as composed keeps them, its colours and its settings. An HTML5
// page is written in the language of the user's locale, at pictureSize when the picture's
// natural size is known.
PageInput pageInputOf(const MapDocument &document, const ComposedAreas &composed,
                      const QString &picturePath, const std::optional<QSize> &pictureSize);

} // namespace quillet

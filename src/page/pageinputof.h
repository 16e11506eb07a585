#pragma once

#include "pageinput.h"

namespace quillet {

class MapDocument;

// What Generate writes for this document with the picture at picturePath: its entries,
// colours and settings. An HTML5 page is written in the language of the user's locale, at
// pictureSize when the picture's natural size is known.
PageInput pageInputOf(const MapDocument &document, const QString &picturePath,
                      const std::optional<QSize> &pictureSize);

} // namespace quillet

#pragma once

#include "map/loadedpage.h"
#include "page/pageinput.h"

#include <QByteArray>

namespace quillet {

// The page a map was loaded from, with the map of input written into it: every byte as it
// was but for what the user changed. An unchanged area keeps its bytes; a changed one keeps
// its tag and the attributes Quillet does not model, only the changed values replaced; a
// new one is written in the style of its neighbours and the indentation and line end before
// them, after the area before it; a deleted one goes with the blanks before it. A renamed
// map changes its NAME (and an ID that was the name) and every USEMAP that named it; a
// newly chosen picture (no pictureSource) changes the picture's SRC, relative to the
// folder of the page written; a colour the user changed is set on the BODY. New text is in the page's encoding, a character it cannot
// hold as a character reference.
QByteArray updatedPage(const LoadedPage &page, const PageInput &input);

} // namespace quillet

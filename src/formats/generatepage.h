#pragma once

#include "page/pageinput.h"

namespace quillet {

class Dialogs;

struct GenerateResult {
    bool written = false;         // the page is on disk
    bool focusOnFileName = false; // the refusal concerns the output file name
    FileIdentity identity = {};   // of the file written
};

// The Generate command without its window. Checks the picture and the output name, offers
// back the copy an interrupted save left of the page (see offerPageCopy), asks before
// replacing an existing file, asks for the title and the centring, then writes the page
// in the format of the input's kind (see pageFormat) and saves it. Where the page is to be
// written in place and no safety copy of it can be made, it asks whether to write it in
// place anyway. A refusal writes nothing and asks nothing further. Saving throws Error when the file cannot be created or
// written (see checkSaved); no result comes back then.
// With a loaded page, the page written is that page with the map in it (see updatedPage);
// when the file is neither as loaded nor as Generate last wrote it (input.written),
// the user chooses between the version on disk, the page as loaded and nothing.
GenerateResult generatePage(const PageInput &input, Dialogs &dialogs);

} // namespace quillet

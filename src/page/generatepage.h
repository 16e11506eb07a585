#pragma once

#include "pagecolors.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quillet {

class Dialogs;

// What the Generate command reads from the window.
struct GenerateInput {
    QString picturePath;    // the selected picture's full path; empty when none
    QString outputFileName; // as typed
    QString mapName;
    PageColors colors;
    QStringList scriptLines;
    QStringList areaLines;
    QStringList textLinks;
    bool retainPath = false;
    bool border = false;
    bool showText = false;
};

struct GenerateResult {
    std::optional<QStringList> page; // the lines written; empty optional on a refusal
    bool focusOnFileName = false;    // the refusal concerns the output file name
};

// The Generate command without its window. Checks the picture and the output name, asks
// before replacing an existing file, asks for the title and the centring, then assembles
// the page and saves it. A refusal writes nothing and asks nothing further. Saving throws
// Error when the file cannot be created or written (see savePage); no result comes back
// then.
GenerateResult generatePage(const GenerateInput &input, Dialogs &dialogs);

} // namespace quillet

#pragma once

#include "pagecolors.h"

#include <QString>
#include <QStringList>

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

enum class GenerateOutcome {
    Written,
    Refused,                // nothing written, focus stays where it is
    RefusedFocusOnFileName, // nothing written, the output file name needs the focus
};

// Checks the picture and the output name, asks before replacing an existing file, asks for
// the title and the centring, then assembles the page into htmlFile and saves it. On a
// refusal htmlFile is left untouched; once the questions are answered it holds the page,
// also when saving then throws Error (see savePage).
GenerateOutcome generatePage(const GenerateInput &input, Dialogs &dialogs,
                             QStringList &htmlFile);

} // namespace quillet

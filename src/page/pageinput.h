#pragma once

#include "map/areaentry.h"
#include "map/pagecolors.h"

#include <QList>
#include <QString>

namespace quillet {

// What a page is made of, as the window and the map hold it when Generate runs.
struct PageInput {
    QString picturePath;    // the selected picture's full path; empty when none
    QString outputFileName; // as typed
    QString mapName;
    PageColors colors;
    QList<AreaEntry> entries;
    bool retainPath = false;
    bool border = false;
    bool showText = false;
};

// What Generate asks before it assembles the page.
struct PageAnswers {
    QString title;
    bool centred = false;
};

} // namespace quillet

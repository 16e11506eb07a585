#pragma once

#include "classicareabytes.h"
#include "html5areabytes.h"
#include "map/areaentry.h"
#include "map/loadedpage.h"
#include "map/pagecolors.h"
#include "map/pagesettings.h"

#include <QList>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace quillet {

// What an HTML5 page needs beyond the map and the answers.
struct Html5Options {
    QString lang;                      // BCP 47 (see pageLanguage); empty is written as "en"
    std::optional<QSize> pictureSize;  // the picture's natural size, when it could be read
    bool scaleWithPicture = false;     // the picture shrinks to the window, the map with it
};

// What a page is made of, as the map document holds it when Generate runs (see
// pageInputOf).
struct PageInput {
    QString picturePath;    // the selected picture's full path; empty when none
    QString pictureSource;  // its SRC as the loaded page wrote it; empty for one chosen since
    QString outputFileName; // as typed
    QString outputFolder;   // where a name without a folder stands; empty: the current one
    QString mapName;
    QString titleProposal = QStringLiteral("Navigation page"); // what the title prompt offers
    PageColors colors;
    QList<AreaEntry> entries;
    bool retainPath = false;
    bool border = false;
    bool showText = false;
    PageKind kind = PageKind::Classic;
    Html5Options html5 = {}; // "= {}" lets designated initialisers leave it out unwarned
    // The entries' classic lines, one per entry, as ComposedAreas keeps them; when there
    // are none, the classic page composes them as it is written.
    std::optional<QList<ClassicAreaBytes>> composedAreas = {};
    // The same of the HTML5 page, given for an HTML5 page only.
    std::optional<QList<Html5AreaBytes>> composedHtml5Areas = {};
    // The page the map was loaded from, when Generate writes the map into it.
    std::shared_ptr<const LoadedPage> loadedPage = {};
    FileIdentity written = {}; // of the output as the last Generate wrote it
};

// What Generate asks before it assembles the page.
struct PageAnswers {
    QString title;
    bool centred = false;
};

} // namespace quillet

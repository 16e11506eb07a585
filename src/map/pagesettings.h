#pragma once

#include "areaentry.h"
#include "loadedpage.h"

#include <QString>

#include <memory>

namespace quillet {

// The kinds of page Generate writes: the classic page, a valid HTML5 one, or an HTML5 one
// whose picture and map are one SVG.
enum class PageKind { Classic, Html5, Svg };

// The option toggles of the main window.
enum class PageToggle { hint1, border, Frames, RetainPath, ShowText };

// Everything of the page the user sets apart from its areas and colours, as a new map
// starts with it.
struct PageSettings {
    bool hint1 = true;       // Add asks for a status-bar description
    bool border = false;     // the picture has a border
    bool Frames = false;     // Add asks for a frame name
    bool RetainPath = false; // the picture is named by its full path
    bool ShowText = true;    // Add asks for a link text; the page shows the text links
    QString mapName = QStringLiteral("Navigate");
    QString outputFileName;
    QString titleProposal = QStringLiteral("Navigation page"); // what the title prompt offers
    PageKind kind = PageKind::Classic;
    bool scaleWithPicture = false; // an HTML5 page's map follows the picture's shown size
    // The picture's full path in native separators; empty while none is chosen.
    QString picturePath;
    // The picture's source as the page read back wrote it, kept while the picture is that
    // page's; empty for a picture chosen since.
    QString pictureSource;
    // The page the map was loaded from, and whether Generate writes that page around the
    // map (else the whole page of its kind).
    std::shared_ptr<const LoadedPage> loadedPage;
    bool keepLoadedPage = false;

    // The toggles that shape the entries Add makes.
    AreaToggles areaToggles() const { return {hint1, Frames, ShowText}; }

    bool operator==(const PageSettings &) const = default;
};

// The folder the page is written to and its relative names stand in: that of an output name
// with a full path, else that of the picture; the current folder only while there is
// neither.
QString pageFolder(const PageSettings &settings);

// The output name as a full path: a name without a folder stands in the page's folder.
QString outputPath(const PageSettings &settings);

// The member that holds a toggle's state.
bool PageSettings::*toggleMember(PageToggle toggle);

// The hint that names a toggle: "Statusbar Hint (JavaScript)", "Border on picture",
// "Uses frames", "Add path in body tag" or "Links shown as text also".
QString toggleHint(PageToggle toggle);

// "Classic page", "HTML5 page" or "SVG page".
QString pageKindName(PageKind kind);

} // namespace quillet

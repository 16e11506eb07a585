#pragma once

#include "pagereader.h"

#include "map/areaentry.h"
#include "map/pagecolors.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillet {

// The option toggles a page implies.
struct PageToggles {
    bool hint1 = false;      // some area has the status-bar script, or on an HTML5 page a
                             // description
    bool border = false;     // the picture has a border
    bool frames = false;     // some area has a target
    bool retainPath = false; // the picture's source names a folder
    bool showText = false;   // the page has the row or the list of text links

    bool operator==(const PageToggles &) const = default;
};

// A page read back, in the terms of the map: what Load from file puts into the window.
struct PageMap {
    PageKind kind = PageKind::Classic; // the page's kind and scaling, for the next Generate
    bool scaleWithPicture = false;
    QList<AreaEntry> entries;
    PageColors colors;                  // the page's colours where they are grid colours
    PageToggles toggles;
    QString mapName;                    // as the map name field takes it
    std::optional<QString> picturePath; // the picture's source against the page's folder
    QString title;                      // the next Generate proposes it
    std::optional<QString> leftOut;     // what the map could not take, in one sentence
};

// Turns the page into map entries: each area is composed again from the answers its page
// gives, so that a page Quillet wrote, of either kind, is written again as it was. colors
// supplies the roles the page leaves out and the chosen role; pageFolder resolves a
// relative picture.
PageMap pageMap(const ReadPage &page, const PageColors &colors, const QString &pageFolder);

// "3 areas of other shapes (circle, poly) and 1 area without coordinates were left out.",
// or nothing when every area was read.
std::optional<QString> leftOutSentence(const LeftOut &leftOut, int outsideColours);

} // namespace quillet

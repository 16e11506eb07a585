#pragma once

#include "pagereader.h"

#include "map/areaentry.h"
#include "map/loadedpage.h"
#include "map/pagecolors.h"
#include "map/pagesettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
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
    QList<qsizetype> areaIndices;       // the page's area each entry came from
    PageColors colors;                  // the page's colours where they are grid colours
    PageToggles toggles;
    QString mapName;                    // as the map name field takes it
    std::optional<QString> picturePath; // the picture's source against the page's folder
    QString pictureSource;              // that source as written
    QString title;                      // the next Generate proposes it
    // What the information box says after the load: what the map could not take, and
    // that a deep page was read tag by tag.
    std::optional<QString> information;
    // The page as Generate updates it in place, when it can (see loadedPageOf).
    std::shared_ptr<const LoadedPage> loadedPage;
};

// The areas of a page that the map cannot take.
struct LeftOut {
    int withoutCoordinates = 0; // fewer numbers than the shape needs
    int outOfRange = 0;         // a coordinate below -32768 or above 32767, or a radius below 0

    bool operator==(const LeftOut &) const = default;
};

// Turns the page into map entries: each area, of any shape, is composed again from the
// answers its page gives, so that a page Quillet wrote, of either kind, is written again as
// it was; its coordinates are rounded to whole pixels as a browser rounds them, and a
// rectangle's are kept as written when they are in the coordinates field's form. colors
// supplies the roles the page leaves out; pageFolder resolves a relative picture, whose
// source is a URL, its escapes undone.
// With written, each area keeps its ALT and TITLE apart where its description does not
// already say them.
PageMap pageMap(const ReadPage &page, const PageColors &colors, const QString &pageFolder,
                const SourcePlaces *written = nullptr);

// The areas of the page the map cannot take.
LeftOut leftOutOf(const ReadPage &page);

// "2 areas without coordinates and 1 colour outside the sixteen of the grid were left out.",
// or nothing when every area was read.
std::optional<QString> leftOutSentence(const LeftOut &leftOut, int outsideColours);

// The settings a page read back implies, as Load takes them: it is written back to path,
// where it was read from.
PageSettings pageSettingsOf(const PageMap &page, const QString &path);

} // namespace quillet

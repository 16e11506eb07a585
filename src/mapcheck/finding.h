#pragma once

#include <QString>

namespace quillet {

// What a finding of the map check is about. Each has a stable name (findingCodeName) that
// the command line prints and scripts match on.
enum class FindingCode {
    MissingLink,    // an area links to a file that is not there
    MissingPicture, // the page's picture cannot be found from its folder
    OutsidePicture, // an area lies wholly or partly outside the picture
    HiddenArea,     // no click can reach an area: earlier areas take every pixel of it
    EmptyArea,      // an area has no size, or no complete coordinates
    AreaAlt,        // a linked area of an HTML5 page has neither alt text nor title
    SameArea,       // an area has the shape and numbers of an earlier one
    FrameName,      // an area opens in a frame no browser can name
    MapName,        // the map's name is not valid, or another map of the page has it
    LongTitle,      // advice: the page's title is longer than search results and tabs show
};

// "missing-link", "missing-picture", "outside-picture", "hidden-area", "empty-area",
// "area-alt", "same-area", "frame-name", "map-name" or "long-title".
QString findingCodeName(FindingCode code);

// One thing that would not work in the page: what it is about, the area's number as the
// entry list counts them (from 1; 0 for the page as a whole) and one sentence saying what
// is wrong and what would fix it.
struct Finding {
    FindingCode code = FindingCode::MissingLink;
    int area = 0;
    QString message;

    bool operator==(const Finding &) const = default;
};

} // namespace quillet

#pragma once

#include "areageometry.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace quillet {

// The none marker of the description and the frame name: exactly this one character means
// "no value" and leaves the matching attributes out of the page.
inline constexpr QStringView kNoneMarker = u"#";

// The states of the option toggles that shape an area entry.
struct AreaToggles {
    bool hint1 = false;    // ask for a status-bar description
    bool frames = false;   // ask for a frame name; the text link gets a target
    bool showText = false; // ask for a link text

    bool operator==(const AreaToggles &) const = default;
};

// The answers an entry was made with. An answer whose prompt was not asked is left out
// (nullopt), which is not the same as an empty answer: a left-out description or frame
// name stands as the none marker, a left-out link text as the description.
struct AreaAnswers {
    std::optional<QString> description;
    std::optional<QString> reference;
    std::optional<QString> frameName;
    std::optional<QString> linkText;
    // The area links nowhere: the page marks it so and gives it no reference.
    bool noLink = false;
    // What the HTML5 page says of the area in its alt and title; left out, the page names
    // the area by its description. ("= {}" lets initialisers leave them out unwarned.)
    std::optional<QString> altText = {};
    std::optional<QString> title = {};

    bool operator==(const AreaAnswers &) const = default;
};

// One area of the map: where it lies, what was answered for it and the toggles it was
// added under. How it reads in a page is the page writers' business.
struct AreaEntry {
    AreaGeometry geometry;
    AreaAnswers answers;
    AreaToggles toggles;

    bool operator==(const AreaEntry &) const = default;
};

// The value an answer stands for in the page: the none marker when it was left out.
inline QString valueOrNone(const std::optional<QString> &answer)
{
    return answer.value_or(kNoneMarker.toString());
}

} // namespace quillet

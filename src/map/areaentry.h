#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quillet {

// The none marker of the description and the frame name: exactly this one character means
// "no value" and leaves the matching attributes out of the AREA line.
inline constexpr QStringView kNoneMarker = u"#";

// The states of the option toggles that shape an area entry.
struct AreaToggles {
    bool hint1 = false;    // ask for a status-bar description
    bool frames = false;   // ask for a frame name; the anchor gets a Target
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

    bool operator==(const AreaAnswers &) const = default;
};

// A rectangle in picture pixels, corners included, as the coordinates text gives it.
struct AreaRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const AreaRect &) const = default;
};

// The composed lines of an entry: what the list shows, what the map holds, and the anchor
// of the row of text links (none for an entry that has no text link).
struct AreaLines {
    QString displayLine; // the coordinates text
    QString areaLine;
    std::optional<QString> textLink;

    bool operator==(const AreaLines &) const = default;
};

// One area of the map, composed once from what it was made of.
struct AreaEntry {
    QString coordinates;         // the coordinates text as Add took it, 15 characters
    std::optional<AreaRect> rect; // when all twelve digits are there
    AreaAnswers answers;
    AreaToggles toggles;
    AreaLines lines;

    bool operator==(const AreaEntry &) const = default;
};

// Composes the lines. Attribute values are escaped (see platform/htmlescape.h); the link
// text is element content and goes in as typed but for its line breaks, which become
// blanks. The AREA line and the anchor hold no CR or LF whatever the answers; lines are
// never cut, however long.
AreaLines composeAreaEntry(const QString &coordinates, const AreaAnswers &answers,
                           const AreaToggles &toggles);

// The entry made of these, its rectangle read from the coordinates text.
AreaEntry makeAreaEntry(const QString &coordinates, const AreaAnswers &answers,
                        const AreaToggles &toggles);

// The same entry over another rectangle: the coordinates text is written anew and the
// lines are composed again from the entry's own answers and toggles.
AreaEntry withRect(const AreaEntry &entry, const AreaRect &rect);

// "lll,ttt,rrr,bbb": each value in three digits, as the coordinates field holds them.
QString coordinatesText(const AreaRect &rect);

// The rectangle of a coordinates text of the field's form, when all twelve digits are there.
std::optional<AreaRect> rectOf(const QString &coordinates);

} // namespace quillet

#pragma once

#include <QString>
#include <QStringView>

namespace quillet {

// The none marker of the description and the frame name: exactly this one character means
// "no value" and leaves the matching attributes out of the AREA line.
inline constexpr QStringView kNoneMarker = u"#";

// The states of the option toggles that shape an area entry.
struct AreaToggles {
    bool hint1 = false;    // ask for a status-bar description
    bool frames = false;   // ask for a frame name; the anchor gets a Target
    bool showText = false; // ask for a link text
};

// The answers that make an area entry; description and frameName hold the none marker
// when their prompt was not asked.
struct AreaAnswers {
    QString description;
    QString reference;
    QString frameName;
    QString linkText;

    bool operator==(const AreaAnswers &) const = default;
};

// One area entry as the three entry lists hold it.
struct AreaLines {
    QString displayLine; // for Navig: the coordinates text
    QString areaLine;    // for HtmlCode
    QString textLink;    // for TextLinks

    bool operator==(const AreaLines &) const = default;
};

// Composes the entry. Attribute values are escaped (see platform/htmlescape.h); the link
// text is element content and goes in as typed but for its line breaks, which become
// blanks. The AREA line and the anchor hold no CR or LF whatever the answers; lines are
// never cut, however long.
AreaLines composeAreaEntry(const QString &coordinates, const AreaAnswers &answers,
                           const AreaToggles &toggles);

} // namespace quillet

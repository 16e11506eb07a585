/*
 * Maps every finding code to the fixed text that reports carry, through one switch.
 */
#include "finding.h"

namespace quillet {

QString findingCodeName(FindingCode code)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points out a
    // code added without a name.
    switch (code) {
    case FindingCode::MissingLink:
        return QStringLiteral("missing-link");
    case FindingCode::MissingPicture:
        return QStringLiteral("missing-picture");
    case FindingCode::OutsidePicture:
        return QStringLiteral("outside-picture");
    case FindingCode::HiddenArea:
        return QStringLiteral("hidden-area");
    case FindingCode::EmptyArea:
        return QStringLiteral("empty-area");
    case FindingCode::AreaAlt:
        return QStringLiteral("area-alt");
    case FindingCode::SameArea:
        return QStringLiteral("same-area");
    case FindingCode::FrameName:
        return QStringLiteral("frame-name");
    case FindingCode::MapName:
        return QStringLiteral("map-name");
    case FindingCode::LongTitle:
        return QStringLiteral("long-title");
    }
    // Reached only by a value that matches no enumerator; its name is empty.
    return {};
}

} // namespace quillet

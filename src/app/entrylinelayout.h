#pragma once

#include <QString>

class QFontMetrics;

namespace quillet {

// One line of the entry list in the width it has: the display line, then, a gap further and
// dimmed, what the area does. Each is cut with an ellipsis where the width ends; what does
// not fit at all is left out.
struct EntryLineLayout {
    QString head;
    QString detail;
    int detailX = 0; // where the detail starts, from the line's left

    bool operator==(const EntryLineLayout &) const = default;
};

EntryLineLayout layOutEntryLine(const QString &head, const QString &detail,
                                const QFontMetrics &metrics, int width);

} // namespace quillet

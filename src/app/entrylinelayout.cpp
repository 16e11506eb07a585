#include "entrylinelayout.h"

#include <QFontMetrics>

namespace quillet {

namespace {

// The room between the display line and the detail, in average characters.
constexpr int kGapCharacters = 2;

QString elided(const QString &text, const QFontMetrics &metrics, int width)
{
    if (width <= 0)
        return {};
    const QString cut = metrics.elidedText(text, Qt::ElideRight, width);
    // An ellipsis alone says nothing of the text.
    return cut == QStringLiteral("…") && text != cut ? QString() : cut;
}

} // namespace

EntryLineLayout layOutEntryLine(const QString &head, const QString &detail,
                                const QFontMetrics &metrics, int width)
{
    EntryLineLayout line;
    line.head = elided(head, metrics, width);
    if (line.head != head || detail.isEmpty())
        return line;
    line.detailX = metrics.horizontalAdvance(head) + kGapCharacters * metrics.averageCharWidth();
    line.detail = elided(detail, metrics, width - line.detailX);
    if (line.detail.isEmpty())
        line.detailX = 0;
    return line;
}

} // namespace quillet

#include "pastedareas.h"

#include "pagemap.h"

namespace quillet {

QList<AreaEntry> pastedAreas(const QString &text, const QString &pageFolder)
{
    // Areas without a map are no map's: a map around them makes them one, as in a page.
    const QString html = text.contains(QLatin1String("<map"), Qt::CaseInsensitive)
                             ? text
                             : QStringLiteral("<map name=\"pasted\">") + text
                                   + QStringLiteral("</map>");
    return pageMap(readPage(html, QStringLiteral("the clipboard")), PageColors{}, pageFolder)
        .entries;
}

} // namespace quillet

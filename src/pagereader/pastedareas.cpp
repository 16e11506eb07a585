#include "pastedareas.h"

#include "pagemap.h"
#include "tagscanner.h"
#include "platform/error.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// Whether the text holds a MAP start tag: a "<map" inside a value, as in a link to
// "a<map.html", opens no map.
bool holdsMap(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    TagScanner scanner(utf8);
    ScannedPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == ScannedPiece::StartTag && piece.name == "map")
            return true;
    }
    return false;
}

} // namespace

PastedAreas pastedAreas(const QString &text, const QString &pageFolder)
{
    // Areas without a map are no map's: a map around them makes them one, as in a page.
    const QString html = holdsMap(text) ? text : u"<map name=\"pasted\">"_s + text + u"</map>"_s;
    const QString fileName = u"the clipboard"_s;
    const ReadPage page = readPage(html, fileName);
    if (page.areas.isEmpty())
        throw Error(u"No image map with areas found in "_s + fileName);
    return {pageMap(page, PageColors{}, pageFolder).entries, leftOutSentence(leftOutOf(page), 0)};
}

} // namespace quillet

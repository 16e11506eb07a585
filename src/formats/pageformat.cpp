/*
 * Turns a markup file into the areas and settings of a FormatMap. Recognition looks only at the
 * first significant character; reading decodes the bytes, parses the page, derives its map and
 * copies the result across field by field.
 */
#include "pageformat.h"

#include "pagereader/pagedecoding.h"
#include "pagereader/pagemap.h"

#include <QFileInfo>

namespace quillet {

bool PageFormat::recognises(const QByteArray &bytes) const
{
    QByteArrayView rest(bytes);
    // Dropped before trimming, because trimmed() does not count these bytes as white space and a
    // "<" behind them would be missed.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    return rest.trimmed().startsWith('<');
}

FormatMap PageFormat::read(const QByteArray &bytes, const QString &fileName) const
{
    // With the places of its areas, as Load reads it, each area keeps its ALT and TITLE.
    std::optional<SourcePlaces> places;
    const ReadPage page = readPage(decodePage(bytes), fileName, &places);
    // Runs after readPage, which may fill places; if it did not, the null pointer says so.
    const PageMap map = pageMap(page, PageColors(), QFileInfo(fileName).absolutePath(),
                                places ? &*places : nullptr);
    FormatMap read;
    PageInput &input = read.input;
    input.picturePath = map.picturePath.value_or(QString());
    input.mapName = map.mapName;
    input.titleProposal = map.title;
    input.colors = map.colors;
    input.entries = map.entries;
    input.retainPath = map.toggles.retainPath;
    input.border = map.toggles.border;
    input.showText = map.toggles.showText;
    input.kind = map.kind;
    input.html5.scaleWithPicture = map.scaleWithPicture;
    read.answers = {map.title, page.centred};
    return read;
}

} // namespace quillet

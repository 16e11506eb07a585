/*
 * Derives the names and references a page writes for its map, areas and picture from the values
 * held for them.
 */
#include "pagevalues.h"

#include "platform/htmlescape.h"
#include "platform/paths.h"

#include <QDir>

namespace quillet {

MapReference mapReferenceOf(const QString &mapName)
{
    qsizetype hashes = 0;
    while (hashes < mapName.size() && mapName[hashes] == u'#')
        ++hashes;
    // "##top" gives hashes 2 and leaves "top"; "#" alone gives 1, still a valid position, and
    // leaves an empty name.
    const QString elementName = mapName.sliced(hashes);
    return {u'#' + elementName, elementName};
}

QString placeName(const AreaGeometry &geometry)
{
    return geometry.isRestOfPicture() ? geometry.displayLine() : geometry.coordinatesText();
}

QString pictureSourceOf(const QString &picturePath, bool retainPath)
{
    return retainPath ? picturePath : fileNameOfPath(picturePath);
}

QString classicPictureUrl(const QString &picturePath, bool retainPath)
{
    // On Windows C:\maps\a.png becomes C:/maps/a.png here, then /C:/maps/a.png before encoding.
    QString path = QDir::fromNativeSeparators(pictureSourceOf(picturePath, retainPath));
    if (retainPath && !path.startsWith(u'/'))
        path.prepend(u'/');
    return encodeFilePath(path);
}

} // namespace quillet

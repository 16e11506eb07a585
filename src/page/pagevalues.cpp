/*
 * Derives the map names and picture source that the page writers put into their tags.
 */
#include "pagevalues.h"

#include "platform/htmlescape.h"
#include "platform/paths.h"

#include <QDir>

namespace quillet {

MapReference mapReferenceOf(const QString &mapName)
{
    const QString reference = mapName.startsWith(u'#') ? mapName : QString(u'#' + mapName);
    // "nav" gives "#nav" and "nav"; "##a" gives "##a" and "#a", as one "#" alone is dropped.
    return {reference, reference.mid(1)};
}

QString pictureSourceOf(const QString &picturePath, bool retainPath)
{
    return retainPath ? picturePath : fileNameOfPath(picturePath);
}

QString classicPictureUrl(const QString &picturePath, bool retainPath)
{
    QString path = QDir::fromNativeSeparators(pictureSourceOf(picturePath, retainPath));
    // An empty path becomes "/" here.
    if (retainPath && !path.startsWith(u'/'))
        path.prepend(u'/');
    return encodeFilePath(path);
}

} // namespace quillet

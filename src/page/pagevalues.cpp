#include "pagevalues.h"

#include "platform/paths.h"

namespace quillet {

MapReference mapReferenceOf(const QString &mapName)
{
    const QString reference = mapName.startsWith(u'#') ? mapName : QString(u'#' + mapName);
    return {reference, reference.mid(1)};
}

QString pictureSourceOf(const QString &picturePath, bool retainPath)
{
    return retainPath ? picturePath : fileNameOfPath(picturePath);
}

} // namespace quillet

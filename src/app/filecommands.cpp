/*
 * Builds a picture's caption, and lets a Browse answer replace both names or, when absent,
 * neither.
 */
#include "filecommands.h"

#include "platform/paths.h"

namespace quillet {

QString fileCaption(const QString &picturePath)
{
    return QStringLiteral("File ") + asciiLower(fileNameOfPath(picturePath));
}

BrowseNames afterBrowse(const BrowseNames &before, const std::optional<QString> &answer)
{
    return answer ? BrowseNames{*answer, *answer} : before;
}

} // namespace quillet

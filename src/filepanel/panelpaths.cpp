/*
 * Splits and joins directory texts by plain string work, so splitDirectory and joinPath expect "/"
 * separators; only absoluteDirectory consults the current directory.
 */
#include "panelpaths.h"

#include <QDir>

namespace quillet {

namespace {

qsizetype rootLength(const QString &directory)
{
#ifdef Q_OS_WIN
    if (directory.startsWith(u"//")) { // a network share, //server/share
        const qsizetype server = directory.indexOf(u'/', 2);
        // For "//server/share/a" the slashes found are at 8 and 14, so the root is the first 14
        // characters; without the second one the whole text is the root.
        const qsizetype share = server < 0 ? -1 : directory.indexOf(u'/', server + 1);
        return share < 0 ? directory.size() : share;
    }
    if (directory.size() >= 2 && directory[1] == u':')
        return directory.size() >= 3 && directory[2] == u'/' ? 3 : 2;
#endif
    return directory.startsWith(u'/') ? 1 : 0;
}

} // namespace

DirectoryParts splitDirectory(const QString &directory)
{
    const qsizetype length = rootLength(directory);
    // Skipping empty parts drops the blank name before the slash that follows a share root, and
    // leaves no names for a bare root.
    return {directory.left(length), directory.mid(length).split(u'/', Qt::SkipEmptyParts)};
}

QString joinPath(const QString &directory, const QString &name)
{
    return directory.endsWith(u'/') ? directory + name : directory + u'/' + name;
}

QString absoluteDirectory(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString fullFileName(const QString &directory, const QString &fileName)
{
    QString path = QDir::toNativeSeparators(directory);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + fileName;
}

} // namespace quillet

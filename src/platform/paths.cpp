/*
 * Takes the file name off a path, lower-cases ASCII and builds relative links.
 */
#include "paths.h"

#include <QDir>

namespace quillet {

namespace {

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

} // namespace

QString fileNameOfPath(const QString &path)
{
    qsizetype i = path.size();
    // Stops just after the last separator, or at 0 when there is none; a path ending in a
    // separator gives an empty name.
    while (i > 0 && !isSeparator(path[i - 1]))
        --i;
    return path.mid(i);
}

QString asciiLower(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

QString linkFrom(const QString &folder, const QString &file)
{
    return QDir(QDir::fromNativeSeparators(folder))
        .relativeFilePath(QDir::fromNativeSeparators(file));
}

} // namespace quillet

/*
 * Resolves a reference written in a page to a place on disk without touching the disk. The text is
 * first cleaned, then sorted out if it leads elsewhere, then split at "#" and "?", and only then
 * decoded and made absolute.
 */
#include "linktarget.h"

#include <QDir>
#include <QRegularExpression>

namespace quillet {

namespace {

bool droppedInside(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// The reference as a browser reads it: C0 controls and blanks off its ends, tabs and line
// breaks out of it.
QString cleaned(const QString &reference)
{
    qsizetype first = 0;
    qsizetype end = reference.size();
    while (first < end && reference[first].unicode() <= 0x20)
        ++first;
    while (end > first && reference[end - 1].unicode() <= 0x20)
        --end;
    QString text = reference.mid(first, end - first);
    text.removeIf(droppedInside);
    return text;
}

QString decoded(QStringView text)
{
    // Escapes are undone as bytes before UTF-8 is read, so "%C3%A9" becomes the one letter é.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

} // namespace

LinkTarget linkTarget(const QString &reference, const QString &pageFolder,
                      const QString &pageFile)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QString text = cleaned(reference);
    text.replace(u'\\', u'/');
    // Backslashes are already slashes here, so "\\server\a" counts as a server.
    if (scheme.match(text).hasMatch() || text.startsWith(u'/'))
        return {};

    LinkTarget target;
    // The fragment goes first, since a "?" after "#" belongs to it: "a.html#x?y" has the fragment
    // "x?y" and no query.
    if (const qsizetype hash = text.indexOf(u'#'); hash >= 0) {
        target.fragment = decoded(QStringView(text).mid(hash + 1));
        text.truncate(hash);
    }
    if (const qsizetype query = text.indexOf(u'?'); query >= 0)
        text.truncate(query);
    // Decoded only after the cuts, so "a%23b.html" names the file "a#b.html" instead of starting a
    // fragment.
    const QString path = decoded(text);
    const QString whole = QDir::cleanPath(QDir(pageFolder).absoluteFilePath(path));
    const bool self = path.isEmpty()
                      || (!pageFile.isEmpty()
                          && whole == QDir::cleanPath(QDir(pageFolder).absoluteFilePath(pageFile)));
    target.kind = self ? LinkTarget::Kind::ThisPage : LinkTarget::Kind::File;
    target.path = self ? QString() : whole;
    return target;
}

} // namespace quillet

#include "pagefile.h"

#include "platform/error.h"

#include <QFileInfo>
#include <QSaveFile>

namespace quillet {

namespace {

QByteArray pageBytes(const QStringList &lines)
{
    qsizetype length = 0;
    for (const QString &line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString &line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text.toUtf8();
}

// A read-only file stands for one the user has protected, so it is refused even where the
// system would let this process replace it (as root, or through a writable directory,
// which is all a rename needs).
bool isProtectedFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isFile()
           && !(info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner));
}

} // namespace

void savePage(const QStringList &lines, const QString &fileName)
{
    const QByteArray bytes = pageBytes(lines);

    QSaveFile file(fileName);
    if (isProtectedFile(fileName) || !file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Cannot create file ") + fileName);

    // commit() alone can report success after a failed buffered write, so every step is
    // checked and a failure abandons the temporary file before commit() could rename it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw Error(QStringLiteral("Stream write error"));
    }
    if (!file.commit())
        throw Error(QStringLiteral("Stream write error"));
}

} // namespace quillet

#include "pagefile.h"

#include "platform/error.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace quillet {

namespace {

// Encodes straight into one buffer, so a large page costs one pass and one write.
QByteArray pageBytes(const QStringList &lines)
{
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    qsizetype capacity = 0;
    for (const QString &line : lines)
        capacity += utf8.requiredSpace(line.size()) + 2;
    QByteArray bytes(capacity, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QString &line : lines) {
        out = utf8.appendToBuffer(out, line);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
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

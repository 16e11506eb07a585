#include "savepage.h"

#include "savebytes.h"

#include "platform/error.h"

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

} // namespace

void savePage(const QStringList &lines, const QString &fileName)
{
    switch (saveBytes(pageBytes(lines), fileName)) {
    case SaveResult::Saved:
        return;
    case SaveResult::CannotCreate:
        throw Error(QStringLiteral("Cannot create file ") + fileName);
    case SaveResult::WriteFailed:
        throw Error(QStringLiteral("Stream write error"));
    }
}

} // namespace quillet

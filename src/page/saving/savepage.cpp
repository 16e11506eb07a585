#include "savepage.h"

#include "savebytes.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QStringEncoder>

namespace quillet {

namespace {

// The length of text in UTF-8: one byte below U+0080, two below U+0800, three above, four
// for a surrogate pair and three for a lone surrogate, which the encoder replaces with
// U+FFFD. The first loop has no branches, so the compiler runs it many units at a time.
qsizetype utf8Length(QStringView text)
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype length = size;
    qsizetype surrogates = 0;
    for (qsizetype i = 0; i < size; ++i) {
        length += (units[i] >= 0x80) + (units[i] >= 0x800);
        surrogates += (units[i] & 0xf800) == 0xd800;
    }
    if (surrogates) {
        for (qsizetype i = 1; i < size; ++i) {
            if ((units[i] & 0xfc00) == 0xdc00 && (units[i - 1] & 0xfc00) == 0xd800)
                length -= 2;
        }
    }
    return length;
}

} // namespace

// Encodes straight into one buffer of the page's exact size. The buffer is first sized as
// if the page were ASCII, from the lines' lengths alone; the first line that needs more
// bytes than it has units has the rest of the page counted, once, and the buffer grows to
// the exact size. So each line of an ASCII page is read from memory once: it is counted
// and then encoded while it is in the cache.
QByteArray pageBytes(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    bool counted = false;
    char *out = bytes.data();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!counted && utf8Length(lines[i]) > lines[i].size()) {
            for (qsizetype j = i; j < lines.size(); ++j)
                size += utf8Length(lines[j]) - lines[j].size();
            const qsizetype done = out - bytes.data();
            bytes.reserve(size); // to the byte, where growing would round up
            bytes.resize(size);
            out = bytes.data() + done;
            counted = true;
        }
        out = utf8.appendToBuffer(out, lines[i]);
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

bool lacksSafetyCopy(SaveResult result)
{
    return result == SaveResult::NoSafetyCopy || result == SaveResult::NoSafetyCopyFolderFull;
}

void checkSaved(SaveResult result, const QString &fileName)
{
    switch (result) {
    case SaveResult::Saved:
        return;
    case SaveResult::CannotCreate:
        throw Error(QStringLiteral("Cannot create file ") + fileName);
    case SaveResult::WriteFailed:
        throw Error(QStringLiteral("Stream write error"));
    case SaveResult::Busy:
        throw Error(QCoreApplication::translate("quillet::Saving",
                                                "%1 is being saved by another program")
                        .arg(fileName));
    case SaveResult::NoSafetyCopyFolderFull:
        throw Error(QCoreApplication::translate("quillet::Saving",
                                                "Cannot make a safety copy of %1: the folder is "
                                                "full and the cache folder cannot be written")
                        .arg(fileName));
    case SaveResult::NoSafetyCopy:
        throw Error(QCoreApplication::translate("quillet::Saving",
                                                "Cannot make a safety copy of %1: its folder "
                                                "takes no new file and the cache folder cannot "
                                                "be written")
                        .arg(fileName));
    }
}

void savePage(const QStringList &lines, const QString &fileName)
{
    checkSaved(saveBytes(pageBytes(lines), fileName), fileName);
}

} // namespace quillet

/*
 * Builds and recognises names as plain text, without touching the disk. The maker and the
 * recogniser of temporary names must agree on mark, letters and count, because the stray sweep
 * deletes by this test.
 */
#include "savenames.h"

#include <QRandomGenerator>

namespace quillet {

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr char kTemporaryMark[] = ".quillet-";
constexpr char kCopyMark[] = ".quillet-copy";
constexpr int kDrawnLetters = 6;

// path with its file name given a leading dot and mark after it.
QByteArray besideName(const QByteArray &path, const char *mark)
{
    // With no slash, lastIndexOf gives -1, so the name starts at 0.
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    return path.left(nameStart) + '.' + path.mid(nameStart) + mark;
}

bool isDrawnLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

QByteArray temporaryNameFor(const QByteArray &path)
{
    QByteArray name = besideName(path, kTemporaryMark);
    // sizeof counts the closing NUL; less one, bounded() draws from 0 to 61.
    for (int i = 0; i < kDrawnLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

bool isTemporaryName(QByteArrayView fileName)
{
    // The dot, at least one character of the page's name, the mark and the letters.
    const QByteArrayView mark(kTemporaryMark);
    // ".a.quillet-Ab3xY9" has 17 characters: 17 - 6 - 9 = 2, the lowest place allowed.
    const qsizetype markAt = fileName.size() - kDrawnLetters - mark.size();
    if (markAt < 2 || !fileName.startsWith('.') || fileName.sliced(markAt, mark.size()) != mark)
        return false;
    // A copy's name fails here at the latest: it ends in "t-copy", and the hyphen is no drawn
    // letter.
    for (const char c : fileName.last(kDrawnLetters)) {
        if (!isDrawnLetter(c))
            return false;
    }
    return true;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray copyNameFor(const QByteArray &path)
{
    return besideName(path, kCopyMark);
}

} // namespace quillet

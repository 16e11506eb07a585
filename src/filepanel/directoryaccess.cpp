#include "directoryaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

namespace quillet {

namespace {

enum class EntryKind { Directory, File, Other };

void add(DirectoryContents &contents, EntryKind kind, QStringView name, const FileMask &mask)
{
    if (kind == EntryKind::Directory)
        contents.subdirectories.append(name.toString());
    else if (kind == EntryKind::File && mask.matches(name))
        contents.files.append(name.toString());
}

#ifdef Q_OS_UNIX
// A plain readdir pass: QDirIterator builds a file info for each entry, which doubles the
// time for a directory of a hundred thousand files. Names starting with a dot are hidden;
// a link counts as what it points to, and links that point nowhere, devices, pipes and
// sockets as neither file nor directory.
EntryKind kindOf(int directoryFd, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return EntryKind::Directory;
    case DT_REG:
        return EntryKind::File;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat target {};
        if (::fstatat(directoryFd, entry.d_name, &target, 0) != 0)
            return EntryKind::Other;
        return S_ISDIR(target.st_mode) ? EntryKind::Directory
               : S_ISREG(target.st_mode) ? EntryKind::File
                                         : EntryKind::Other;
    }
    default:
        return EntryKind::Other;
    }
}

// Each name is decoded, as QFile::decodeName does, into one buffer: only the names that are
// kept become strings of their own, which spares a string for each file the mask leaves out.
bool readEntries(const QString &directory, const FileMask &mask, DirectoryContents &contents)
{
    DIR *dir = ::opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return false;
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    QChar name[sizeof(dirent::d_name)]; // a name decodes to at most one unit a byte
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QChar *end = decoder.appendToBuffer(name, QByteArrayView(entry->d_name));
        add(contents, kindOf(::dirfd(dir), *entry), QStringView(name, end - name), mask);
    }
    ::closedir(dir);
    return true;
}
#else
bool readEntries(const QString &directory, const FileMask &mask, DirectoryContents &contents)
{
    QDirIterator it(directory, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        add(contents, it.fileInfo().isDir() ? EntryKind::Directory : EntryKind::File,
            it.fileName(), mask);
    }
    return true;
}
#endif

// The first twelve UTF-16 units of a folded name, four to a word with the first in the
// highest bits, so that comparing the words compares those units in order; a shorter name
// is padded with zeros and so sorts before the longer names it starts.
struct NameKey {
    std::array<quint64, 3> head{};
    quint32 index;
};

NameKey nameKey(QStringView folded, quint32 index)
{
    NameKey key{{}, index};
    const qsizetype length = std::min<qsizetype>(folded.size(), 12);
    for (qsizetype i = 0; i < length; ++i)
        key.head[size_t(i / 4)] |= quint64(folded[i].unicode()) << (48 - 16 * (i % 4));
    return key;
}

} // namespace

std::optional<DirectoryContents> readDirectory(const QString &directory, const FileMask &mask)
{
    const QFileInfo info(directory);
    DirectoryContents contents;
    if (!info.isDir() || !info.isReadable() || !readEntries(directory, mask, contents))
        return std::nullopt;
    sortByName(contents.subdirectories);
    sortByName(contents.files);
    return contents;
}

bool enterDirectory(const QString &directory)
{
    return QDir::setCurrent(directory);
}

// Each name is folded once, not at every comparison, into one text that holds them all.
// The sort moves small keys that hold the start of the folded name, so most comparisons
// read no string at all: sorting the strings themselves reads them scattered over the
// heap, and for a million names that costs more than the sort's own steps.
void sortByName(QStringList &names)
{
    std::vector<qsizetype> starts; // of each name in folded, and the end of the last
    starts.reserve(size_t(names.size()) + 1);
    qsizetype length = 0;
    for (const QString &name : std::as_const(names))
        length += name.size();
    QString folded;
    folded.reserve(length);
    for (const QString &name : std::as_const(names)) {
        starts.push_back(folded.size());
        folded += name;
    }
    starts.push_back(folded.size());
    folded = foldCase(std::move(folded));
    const auto foldedName = [&](quint32 index) {
        return QStringView(folded).sliced(starts[index], starts[index + 1] - starts[index]);
    };

    std::vector<NameKey> keys;
    keys.reserve(size_t(names.size()));
    for (quint32 index = 0; index < quint32(names.size()); ++index)
        keys.push_back(nameKey(foldedName(index), index));
    std::sort(keys.begin(), keys.end(), [&](const NameKey &a, const NameKey &b) {
        for (size_t i = 0; i < a.head.size(); ++i) {
            if (a.head[i] != b.head[i])
                return a.head[i] < b.head[i];
        }
        if (const int c = foldedName(a.index).compare(foldedName(b.index)))
            return c < 0;
        return names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const NameKey &key : keys)
        sorted.append(std::move(names[key.index]));
    names = std::move(sorted);
}

} // namespace quillet

// Times listing a directory of 100,000 files through the mask "*.jpg;*.gif", the way the
// file panel reads it, against the floor of a plain POSIX directory read that filters
// with the same mask and sorts the same way, in the same run. A third timing follows the
// whole panel: entering the directory until the file list has painted its first rows.
// Prints the best time of each over several rounds and the ratio to the floor.

#include "filepanel/directoryaccess.h"
#include "filepanel/directorylistbox.h"
#include "filepanel/filelistbox.h"
#include "platformui/qtdialogs.h"
#include "timing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;

namespace {

constexpr int kFiles = 100000;
constexpr int kRounds = 7;
const QString kMask = QStringLiteral("*.jpg;*.gif");

// Four kinds in turn, every third name in capitals, so half the files match the mask and
// the match has to ignore case.
bool makeFiles(const QString &directory)
{
    const char *const kinds[] = {"jpg", "gif", "bmp", "txt"};
    for (int i = 0; i < kFiles; ++i) {
        QByteArray name = "photo " + QByteArray::number(i).rightJustified(6, '0') + '.'
                          + kinds[i % 4];
        if (i % 3 == 0)
            name = name.toUpper();
        const QByteArray path = QFile::encodeName(directory) + '/' + name;
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// The floor: one readdir pass, the same mask and the same order, nothing else.
DirectoryContents plainRead(const QString &directory, const FileMask &mask)
{
    DirectoryContents contents;
    const QByteArray path = QFile::encodeName(directory);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return contents;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st {};
            isDir = ::stat((path + '/' + entry->d_name).constData(), &st) == 0
                    && S_ISDIR(st.st_mode);
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (isDir)
            contents.subdirectories.append(name);
        else if (mask.matches(name))
            contents.files.append(name);
    }
    ::closedir(dir);
    sortByName(contents.subdirectories);
    sortByName(contents.files);
    return contents;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !makeFiles(dir.path()))
        return 1;
    const FileMask mask(kMask);

    QtDialogs dialogs(nullptr);
    DirectoryListBox directories(dialogs);
    FileListBox files;
    QObject::connect(&directories, &DirectoryListBox::directoryChanged, &files,
                     &FileListBox::showDirectory);
    files.resize(145, 97);
    files.setMask(kMask);

    qsizetype listed = 0;
    qint64 bestList = std::numeric_limits<qint64>::max();
    qint64 bestFloor = std::numeric_limits<qint64>::max();
    qint64 bestPanel = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        bestList = std::min(bestList, timeNs([&] {
            listed = readDirectory(dir.path(), mask).value_or(DirectoryContents()).files.size();
        }));
        bestFloor = std::min(bestFloor, timeNs([&] {
            if (plainRead(dir.path(), mask).files.size() != listed)
                std::fprintf(stderr, "the plain read listed another number of files\n");
        }));
        bestPanel = std::min(bestPanel, timeNs([&] {
            if (!directories.openDirectory(dir.path()))
                std::fprintf(stderr, "the panel could not enter the directory\n");
            files.grab(); // lays out the list and paints its visible rows
        }));
    }

    std::printf("directory of %d files, mask \"%s\", %lld listed, best of %d rounds\n", kFiles,
                qPrintable(kMask), static_cast<long long>(listed), kRounds);
    std::printf("  panel's directory read:  %8.3f ms\n", bestList / 1e6);
    std::printf("  plain readdir floor:     %8.3f ms\n", bestFloor / 1e6);
    std::printf("  ratio to the floor: %.2fx (target at most 1.5x)\n",
                double(bestList) / double(bestFloor));
    std::printf("  whole panel, enter to first paint: %8.3f ms\n", bestPanel / 1e6);
    return 0;
}

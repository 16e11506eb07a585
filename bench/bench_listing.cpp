// Times listing a directory through the mask "*.jpg;*.gif" as the file list does it (every
// file read and sorted, then the mask's names picked out, so that a new mask only filters),
// against a floor written here in plain C++ and POSIX alone (readdir, fnmatch ignoring
// case per pattern, std::sort of keys folded once), reading the same directory in the same
// rounds, at 100,000 and at 1,000,000 files. Each round reads both directories both ways,
// and the figures are medians of the rounds' ratios. The last figures follow the whole panel:
// entering each directory until the file list has painted, against the same floor read
// followed by a stock QListView over a QStringListModel of the names painted, in turn.

#include "filepanel/directoryaccess.h"
#include "filepanel/directorylistbox.h"
#include "filepanel/filelistbox.h"
#include "platformui/qtdialogs.h"
#include "timing.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillet;

namespace {

constexpr int kSmall = 100000;
constexpr int kLarge = 1000000;
constexpr int kRounds = 9;
const QString kMask = QStringLiteral("*.jpg;*.gif");
const char *const kPatterns[] = {"*.jpg", "*.gif"};

// Four kinds in turn, every third name in capitals, so half the files match the mask and
// the match has to ignore case.
bool makeFiles(const QString &directory, int count)
{
    const char *const kinds[] = {"jpg", "gif", "bmp", "txt"};
    const std::string base = QFile::encodeName(directory).toStdString() + '/';
    for (int i = 0; i < count; ++i) {
        std::string name = "photo " + std::to_string(i) + '.' + kinds[i % 4];
        if (i % 3 == 0)
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
        const int fd = ::open((base + name).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

using Keyed = std::vector<std::pair<std::string, std::string>>; // folded, then as read

void sortKeyed(Keyed &names)
{
    std::sort(names.begin(), names.end());
}

// The floor: one readdir pass, the same mask and the same order, nothing else. Gives the
// number of files it listed; the names too when asked for them.
size_t plainRead(const std::string &path, QStringList *listed = nullptr)
{
    Keyed subdirectories, files;
    DIR *dir = ::opendir(path.c_str());
    if (!dir)
        return 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        bool isDir = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0) {
                isDir = S_ISDIR(st.st_mode);
                isFile = S_ISREG(st.st_mode);
            }
        }
        std::string name = entry->d_name;
        const auto folded = [&] {
            std::string key = name;
            for (char &c : key)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return key;
        };
        if (isDir) {
            subdirectories.emplace_back(folded(), std::move(name));
        } else if (isFile) {
            for (const char *pattern : kPatterns) {
                if (::fnmatch(pattern, name.c_str(), FNM_CASEFOLD) == 0) {
                    files.emplace_back(folded(), std::move(name));
                    break;
                }
            }
        }
    }
    ::closedir(dir);
    sortKeyed(subdirectories);
    sortKeyed(files);
    if (listed) {
        listed->reserve(qsizetype(files.size()));
        for (const auto &file : files)
            listed->append(QString::fromLocal8Bit(file.second));
    }
    return files.size();
}

// The floor of entering a directory: the plain read, its names in a stock list painted.
struct StockList {
    QStringListModel model;
    QListView view;

    StockList()
    {
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(145, 97);
    }

    void enter(const std::string &path)
    {
        QStringList names;
        plainRead(path, &names);
        model.setStringList(names);
        view.grab();
    }
};

struct Listing {
    QString directory;
    QList<double> programMs;
    QList<double> floorMs;
    qsizetype listed = 0;

    // One round of the program's read and the floor's over the directory. Each starts with
    // the allocator settled, so that neither pays for sorting out what the last one freed.
    void round(const FileMask &mask)
    {
        const std::string path = QFile::encodeName(directory).toStdString();
        ::malloc_trim(0);
        programMs.append(timeNs([&] {
            const auto contents = readDirectory(directory, FileMask(QStringLiteral("*")));
            listed = contents ? mask.filter(contents->files).size() : 0;
        }) / 1e6);
        ::malloc_trim(0);
        floorMs.append(timeNs([&] {
            if (plainRead(path) != size_t(listed))
                std::fprintf(stderr, "the plain read listed another number of files\n");
        }) / 1e6);
    }
};

QList<double> ratios(const QList<double> &ours, const QList<double> &floor)
{
    QList<double> result;
    for (qsizetype i = 0; i < ours.size(); ++i)
        result.append(ours[i] / floor[i]);
    return result;
}

double medianOf(QList<double> values)
{
    return median(values);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir small, large;
    if (!small.isValid() || !large.isValid() || !makeFiles(small.path(), kSmall)
        || !makeFiles(large.path(), kLarge))
        return 1;

    const FileMask mask(kMask);
    Listing atSmall{small.path()}, atLarge{large.path()};
    for (int round = 0; round < kRounds; ++round) {
        atSmall.round(mask);
        atLarge.round(mask);
    }

    QtDialogs dialogs(nullptr);
    DirectoryListBox directories(dialogs);
    FileListBox files;
    QObject::connect(&directories, &DirectoryListBox::filesListed, &files,
                     &FileListBox::showFiles);
    files.resize(145, 97);
    files.setMask(kMask);
    StockList stock;
    // Each entry starts from an empty directory, entered untimed, so that neither side's
    // entry pays for letting go of the large listing before it.
    QTemporaryDir empty;
    const std::string emptyPath = QFile::encodeName(empty.path()).toStdString();
    QList<double> enterMs[2], stockMs[2];
    const QString *directoriesByCount[2] = {&atSmall.directory, &atLarge.directory};
    for (int round = 0; round < kRounds; ++round) {
        for (int size = 0; size < 2; ++size) {
            const QString &directory = *directoriesByCount[size];
            directories.openDirectory(empty.path());
            stock.enter(emptyPath);
            ::malloc_trim(0);
            enterMs[size].append(timeNs([&] {
                if (!directories.openDirectory(directory))
                    std::fprintf(stderr, "the panel could not enter the directory\n");
                files.grab(); // lays out the list and paints its visible rows
            }) / 1e6);
            ::malloc_trim(0);
            stockMs[size].append(
                timeNs([&] { stock.enter(QFile::encodeName(directory).toStdString()); }) / 1e6);
        }
    }

    std::printf("listing through the mask \"%s\", median of %d alternating rounds\n",
                qPrintable(kMask), kRounds);
    for (const auto &[count, listing] : {std::pair{kSmall, &atSmall}, std::pair{kLarge, &atLarge}})
        std::printf("  %7d files, %7lld listed: program %8.2f ms, POSIX floor %8.2f ms\n", count,
                    static_cast<long long>(listing->listed), medianOf(listing->programMs),
                    medianOf(listing->floorMs));
    for (int size = 0; size < 2; ++size)
        std::printf("  entering %7d files to the painted list: panel %8.2f ms, stock list %8.2f ms\n",
                    size ? kLarge : kSmall, medianOf(enterMs[size]), medianOf(stockMs[size]));
    printFigure("listing 100,000 files / POSIX floor", ratios(atSmall.programMs, atSmall.floorMs),
                1.5);
    printFigure("listing 1,000,000 files / POSIX floor", ratios(atLarge.programMs, atLarge.floorMs),
                1.5);
    printFigure("listing 1,000,000 files / 100,000 files",
                ratios(atLarge.programMs, atSmall.programMs), 11);
    printFigure("entering 100,000 files to the painted list / stock list",
                ratios(enterMs[0], stockMs[0]), 1.3);
    printFigure("entering 1,000,000 files to the painted list / stock list",
                ratios(enterMs[1], stockMs[1]), 1.3);
    return 0;
}

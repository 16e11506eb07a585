#pragma once

#include "filemask.h"

#include <QStringList>

#include <optional>

namespace quillet {

// What the panel shows of one directory. Hidden entries are left out, as the classic file
// lists leave out hidden files.
struct DirectoryContents {
    QStringList subdirectories;
    QStringList files; // those that match the mask
};

// Reads the directory once for both lists, each sorted by sortByName. Nothing when it is
// not a directory that can be read (gone, never there, a file, no permission).
std::optional<DirectoryContents> readDirectory(const QString &directory, const FileMask &mask);

// Makes the directory the process's current one; false when it cannot be entered.
bool enterDirectory(const QString &directory);

// Sorts names alphabetically regardless of case; names that differ only in case keep a
// fixed order among themselves.
void sortByName(QStringList &names);

} // namespace quillet

/*
 * Links the panel's controls first and opens the current directory last, so that its listing finds
 * the links in place.
 */
#include "filepanel.h"

#include <QDir>

namespace quillet {

void linkFilePanel(DriveComboBox &drives, DirectoryListBox &directories, FileListBox &files,
                   DirectoryLabel &label, QLineEdit &fileEdit)
{
    files.setFileEdit(&fileEdit);
    directories.setFileList(&files);
    directories.setDirLabel(&label);
    drives.setDirList(&directories);
    directories.openDirectory(QDir::currentPath());
}

} // namespace quillet

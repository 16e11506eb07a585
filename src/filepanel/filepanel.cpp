/*
 * Wires the widgets together so that the directory list alone decides where the panel is. A drive
 * choice travels to openDirectory and, on success, comes back to the drive box as
 * directoryChanged, while the files go straight to the file list.
 */
#include "filepanel.h"

#include "platform/paths.h"

#include <QDir>
#include <QLineEdit>

namespace quillet {

QString fileCaption(const QString &picturePath)
{
    return QStringLiteral("File ") + asciiLower(fileNameOfPath(picturePath));
}

void linkFilePanel(DriveComboBox &drives, DirectoryListBox &directories, FileListBox &files,
                   DirectoryLabel &label, QLineEdit &fileEdit)
{
    QObject::connect(&files, &FileListBox::shownNameChanged, &fileEdit, &QLineEdit::setText);
    QObject::connect(&directories, &DirectoryListBox::filesListed, &files,
                     &FileListBox::showFiles);
    QObject::connect(&directories, &DirectoryListBox::filesChanged, &files,
                     &FileListBox::updateFiles);
    QObject::connect(&directories, &DirectoryListBox::directoryChanged, &label,
                     &DirectoryLabel::setDirectory);
    QObject::connect(&directories, &DirectoryListBox::directoryChanged, &drives,
                     &DriveComboBox::showDirectory);
    // A drive whose last directory cannot be entered is tried at its root the next time.
    QObject::connect(&drives, &DriveComboBox::driveChosen, &directories,
                     [&drives, &directories](const QString &root, const QString &directory) {
                         // The drive box already shows the refused drive, so it is set back to the
                         // one holding the directory still shown.
                         if (!directories.openDirectory(directory)) {
                             drives.forget(root);
                             drives.showDirectory(directories.directory());
                         }
                     });
    // The starting mask was never signalled, and the edit needs it even if entering fails.
    fileEdit.setText(files.mask());
    // Comes last, because entering emits the signals that fill the linked widgets.
    directories.openDirectory(QDir::currentPath());
}

} // namespace quillet

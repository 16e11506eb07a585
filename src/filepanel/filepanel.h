#pragma once

#include "directorylabel.h"
#include "directorylistbox.h"
#include "drivecombobox.h"
#include "filelistbox.h"
#include "maskcombobox.h"

class QLineEdit;

namespace quillet {

// The caption of the panel's group box after a double-click in the file list: "File " and
// the file name of the picture path, its letters A to Z lower-cased; just "File " while no
// file is selected.
QString fileCaption(const QString &picturePath);

// Links the panel by its signals: the drive box steers the directory list and follows it;
// the file list, the label and the drive box follow the directory list's directory, the
// file list taking its files as the directory list read them; the
// file edit shows what the file list names. Then enters the current directory. A current
// directory that cannot be read shows the error box.
void linkFilePanel(DriveComboBox &drives, DirectoryListBox &directories, FileListBox &files,
                   DirectoryLabel &label, QLineEdit &fileEdit);

} // namespace quillet

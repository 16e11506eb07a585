#pragma once

// The file panel in the group box `file1`. The main window creates its controls,
//
//   DriveComboBox1    = new DriveComboBox(file1);
//   DirectoryListBox1 = new DirectoryListBox(dialogs, file1);
//   FileBox           = new FileListBox(file1);
//   Label1            = new DirectoryLabel(file1);
//   Fileedit1         = new QLineEdit(file1);
//   Masks             = new MaskComboBox(file1);
//
// places them, links them with linkFilePanel, and binds three handlers:
//
//   MasksChange (Masks, currentTextChanged):
//       FileBox->setMask(Masks->currentText());
//   FileBoxDblClick (FileBox, listDoubleClicked):
//       file1->setTitle(fileCaption(FileBox->fileName()));
//   Win95Button2Click (Win95Button2, clicked), with the name `Saveas` opens with kept
//   beside `filename1`, kBrowseFirstName at start:
//       const BrowseNames names = afterBrowse({filename1->text(), saveasName},
//           dialogs.chooseFileName(kBrowseTitle, kBrowseFilter, saveasName));
//       filename1->setText(names.outputName);
//       saveasName = names.dialogName;

#include "directorylabel.h"
#include "directorylistbox.h"
#include "drivecombobox.h"
#include "filecommands.h"
#include "filelistbox.h"
#include "maskcombobox.h"

class QLineEdit;

namespace quillet {

// Links drive box to directory list, directory list to file list and label, file list to
// file edit, then enters the current directory: the drive box shows its drive, the label
// the directory, the file list its files matching the file list's mask and the edit that
// mask. A current directory that cannot be read shows the error box.
void linkFilePanel(DriveComboBox &drives, DirectoryListBox &directories, FileListBox &files,
                   DirectoryLabel &label, QLineEdit &fileEdit);

} // namespace quillet

/*
 * Keeps a drive list and a directory list on the same drive, in both directions. The user's choice
 * arrives through activated, which setCurrentIndex() does not emit, so following the directory
 * list never sets off another move.
 */
#include "drivecombobox.h"

#include "directorylistbox.h"
#include "drives.h"

namespace quillet {

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent)
{
    fillDrives();
    connect(this, &QComboBox::activated, this, &DriveComboBox::chooseDrive);
}

void DriveComboBox::setDirList(DirectoryListBox *directories)
{
    m_directories = directories;
    connect(directories, &DirectoryListBox::directoryChanged, this,
            &DriveComboBox::showDirectory);
    // The connection reports later changes only, so the present directory is shown by hand.
    showDirectory(directories->directory());
}

void DriveComboBox::showPopup()
{
    fillDrives();
    QComboBox::showPopup();
}

void DriveComboBox::fillDrives()
{
    clear();
    for (const QString &root : availableDrives())
        addItem(driveLabel(root), root);
    // Clearing lost the current item. With no matching root, findData() gives -1 and the box shows
    // none.
    if (m_directories)
        setCurrentIndex(findData(driveOf(m_directories->directory(), roots())));
}

QStringList DriveComboBox::roots() const
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots.append(itemData(i).toString());
    return roots;
}

void DriveComboBox::showDirectory(const QString &directory)
{
    if (directory.isEmpty())
        return;
    const QString root = driveOf(directory, roots());
    m_lastDirectory.insert(root, directory);
    setCurrentIndex(findData(root));
}

void DriveComboBox::chooseDrive(int index)
{
    if (!m_directories)
        return;
    const QString root = itemData(index).toString();
    // A drive without a remembered directory falls back to its root.
    if (!m_directories->openDirectory(m_lastDirectory.value(root, root))) {
        m_lastDirectory.remove(root);
        setCurrentIndex(findData(driveOf(m_directories->directory(), roots())));
    }
}

} // namespace quillet

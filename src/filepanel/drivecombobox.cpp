/*
 * Offers the available roots and remembers, per root, the directory last shown there. A user's
 * choice only emits driveChosen; the box learns the outcome through showDirectory, which looks the
 * root up among the items filled in by fillDrives.
 */
#include "drivecombobox.h"

#include "comboaccessible.h"
#include "drives.h"

namespace quillet {

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent)
{
    installPanelComboAccessibility();
    fillDrives();
    // Qt emits activated for choices by the user, not for setCurrentIndex, so showDirectory can
    // move the box without asking for a directory again.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString root = itemData(index).toString();
        emit driveChosen(root, m_lastDirectory.value(root, root));
    });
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
    // Refilling loses the selection, so it is found again; an unlisted drive gives index -1,
    // nothing selected.
    if (!m_directory.isEmpty())
        setCurrentIndex(findData(driveOf(m_directory, roots())));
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
    m_directory = directory;
    const QString root = driveOf(directory, roots());
    m_lastDirectory.insert(root, directory);
    setCurrentIndex(findData(root));
}

void DriveComboBox::forget(const QString &root)
{
    m_lastDirectory.remove(root);
}

} // namespace quillet

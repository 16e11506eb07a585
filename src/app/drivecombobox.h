#pragma once

#include <QComboBox>
#include <QHash>

namespace quillet {

class DirectoryListBox;

// `DriveComboBox1`: the drives (elsewhere than on Windows, the mounted volumes), showing
// the one that holds the directory list's directory. Choosing one moves the directory
// list to the directory it last showed on that drive in this run, the drive's root the
// first time. When that cannot be entered the box goes back to the drive shown before and
// forgets the directory, so the next choice of that drive tries its root. Each item holds
// the root directory of its drive as its data.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent = nullptr);

    // The directory list this box steers and follows.
    void setDirList(DirectoryListBox *directories);

    // Volumes come and go, so the list is read anew each time it opens.
    void showPopup() override;

private:
    void fillDrives();
    QStringList roots() const;
    void showDirectory(const QString &directory);
    void chooseDrive(int index);

    DirectoryListBox *m_directories = nullptr;
    QHash<QString, QString> m_lastDirectory; // by root
};

} // namespace quillet

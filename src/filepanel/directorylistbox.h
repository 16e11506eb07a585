#pragma once

#include "foldericons.h"
#include "folderwatch.h"

#include <QListWidget>

namespace quillet {

class Dialogs;

// `DirectoryListBox1`: the path from the root down to the panel's directory (open
// folders, one step deeper per level), then its subdirectories (closed folders). A
// double-click on a line, or Enter on the current one, enters that directory.
//
// Entering a directory reads it first, folders and files at once, and makes it the
// process's current directory; only when both succeed does this list move to it and say
// so, for the rest of the panel to follow. A directory that cannot be entered is reported
// in the application error box and the panel stays where it was. The directory shown is
// watched: when other programs change its entries it is read again and both lists follow.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    DirectoryListBox(Dialogs &dialogs, QWidget *parent = nullptr);

    // The directory shown, absolute with "/" separators; empty until one is entered.
    const QString &directory() const { return m_directory; }

    // Enters path; false, after the error box, when it cannot be entered.
    bool openDirectory(const QString &path);

signals:
    void directoryChanged(const QString &directory);
    // The files of the directory just entered, every one, sorted.
    void filesListed(const QString &directory, const QStringList &files);
    // The files of the directory shown, read again after a change.
    void filesChanged(const QStringList &files);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enter(const QString &path);
    void readAgain();
    void showEntries(const QStringList &subdirectories);

    Dialogs &m_dialogs;
    QString m_directory;
    FolderIcons m_folders; // read when first shown
    QStringList m_subdirectories;
    FolderWatch m_watch;
};

} // namespace quillet

#pragma once

#include <QDateTime>
#include <QListView>

class QStringListModel;

namespace quillet {

// `FileBox`: the files of the panel's directory that match its mask, one selectable at a
// time. The selected file is the picture. A directory is read once, when it is shown or
// found changed by refresh(); a new mask only filters the names already read. After each
// listing no file is selected and the list names its mask; selecting a file names the file
// instead.
class FileListBox : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    const QString &mask() const { return m_mask; }

    // A mask equal to the current one changes nothing; any other lists the directory's
    // files anew through it.
    void setMask(const QString &mask);

    // The picture path: the selected file's full name in native separators; empty while
    // no file is selected.
    QString fileName() const;

    // Reads the directory's files and lists those that match. A directory that cannot be
    // read lists nothing.
    void showDirectory(const QString &directory);

    // Selects the file of that name when it is listed; false when it is not.
    bool selectFile(const QString &name);

    // Reads the directory again if it changed since it was read, keeping the selected file
    // selected while it is still there.
    void refresh();

signals:
    // The name the panel's file edit shows: the selected file's, or the mask.
    void shownNameChanged(const QString &name);
    // A double-click anywhere in the list, on a file or not.
    void listDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void read(const QString &directory);
    void showMatching();
    QString selectedName() const;
    void showSelection();

    QStringListModel *m_model;
    QString m_directory;
    QStringList m_names; // every file of the directory, sorted
    QDateTime m_readAt;  // the directory's modification time when it was read
    QString m_mask = QStringLiteral("*.*");
};

} // namespace quillet

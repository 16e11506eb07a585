#pragma once

#include <QDateTime>
#include <QListView>

class QStringListModel;

namespace quillet {

// `FileBox`: the files of the panel's directory that match its mask, one selectable at a
// time. The selected file is the picture. The directory's files are read once, when it is
// entered, and again when it changes; a new mask only filters the names already read.
// After each new listing no file is selected and the list names its mask; selecting a file
// names the file instead. A listing read again keeps the selected file selected and the
// list where it was scrolled; a selected file that disappears is selected again when it
// comes back, unless another was chosen meanwhile.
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

    // Lists those of the directory's files that match, all of them sorted.
    void showFiles(const QString &directory, const QStringList &files);
    // The files of the directory listed, read again.
    void updateFiles(const QStringList &files);

    // Selects the file of that name when it is listed; false when it is not.
    bool selectFile(const QString &name);

    // Reads the directory again if it changed since it was read, keeping the selected file
    // selected while it is still there.
    void refresh();

signals:
    // The name the panel's file edit shows: the selected file's, or the mask.
    void shownNameChanged(const QString &name);
    // The user chose another file, or none by entering another directory or mask; the
    // chosen file's full name, or empty. A file that went away or came back chooses nothing.
    void fileChosen(const QString &fileName);
    // A double-click anywhere in the list, on a file or not.
    void listDoubleClicked();
    // The selected file disappeared from its directory; its full name.
    void selectedFileGone(const QString &fileName);
    // That file came back and is selected again; its full name.
    void selectedFileBack(const QString &fileName);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showMatching();
    QString selectedName() const;
    void showSelection();

    QStringListModel *m_model;
    QString m_directory;
    QStringList m_names; // every file of the directory, sorted
    QDateTime m_readAt;  // the directory's modification time when it was read
    QString m_gone;      // the selected file that disappeared, while nothing else is chosen
    bool m_updating = false;
    QString m_mask = QStringLiteral("*.*");
};

} // namespace quillet

#pragma once

#include <QListView>

class QLineEdit;
class QStringListModel;

namespace quillet {

// `FileBox`: the files of the panel's directory that match its mask, one selectable at a
// time. The selected file is the picture. After each listing no file is selected and the
// linked file edit shows the mask; selecting a file shows its name there instead.
class FileListBox : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    // The edit that shows the selected file's name or the mask (`Fileedit1`).
    void setFileEdit(QLineEdit *edit);

    const QString &mask() const { return m_mask; }

    // A mask equal to the current one changes nothing; any other replaces it and the
    // directory is listed anew. A directory that can no longer be read lists nothing,
    // as a mask that matches nothing does.
    void setMask(const QString &mask);

    // The picture path: the selected file's full name in native separators; empty while
    // no file is selected.
    QString fileName() const;

    // Shows names as the files of directory; the directory list calls this with what it
    // has just read.
    void showFiles(const QString &directory, const QStringList &names);

signals:
    // A double-click anywhere in the list, on a file or not.
    void listDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString selectedName() const;
    void showSelection();

    QStringListModel *m_model;
    QLineEdit *m_fileEdit = nullptr;
    QString m_directory;
    QString m_mask = QStringLiteral("*.*");
};

} // namespace quillet

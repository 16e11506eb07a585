#pragma once

#include <QComboBox>
#include <QHash>

namespace quillet {

// `DriveComboBox1`: the drives (elsewhere than on Windows, the mounted volumes), showing
// the one that holds the panel's directory. Choosing one asks for the directory last shown
// on that drive in this run, the drive's root the first time. Each item holds the root
// directory of its drive as its data.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent = nullptr);

    // Shows the drive of the panel's directory, and remembers the directory for it.
    void showDirectory(const QString &directory);
    // The drive's remembered directory could not be entered: next time, its root.
    void forget(const QString &root);

    // Volumes come and go, so the list is read anew each time it opens.
    void showPopup() override;

signals:
    void driveChosen(const QString &root, const QString &directory);

private:
    void fillDrives();
    QStringList roots() const;

    QString m_directory; // the panel's, as last shown
    QHash<QString, QString> m_lastDirectory; // by root
};

} // namespace quillet

#pragma once

#include <QFileSystemWatcher>
#include <QTimer>

namespace quillet {

// Says when the entries of a folder change through any program: files and folders made,
// removed or renamed. A burst of changes, such as a copy of thousands of files, is told a
// few times a second at most, each time after the changes seen so far.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject *parent = nullptr);

    // Watches that folder instead of the one before.
    void watch(const QString &directory);

signals:
    void changed();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // runs from the first change of a burst until the burst is told
};

} // namespace quillet

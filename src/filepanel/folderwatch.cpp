#include "folderwatch.h"

namespace quillet {

namespace {

// How long the changes of a burst are gathered before they are told: short enough to feel
// at once, long enough that a large copy costs a few readings a second.
constexpr int kSettleMs = 200;

} // namespace

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    // Not restarted by later changes, so that a long burst is still told as it goes.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_settle.isActive())
            m_settle.start();
    });
    connect(&m_settle, &QTimer::timeout, this, &FolderWatch::changed);
}

void FolderWatch::watch(const QString &directory)
{
    const QStringList watched = m_watcher.directories();
    if (watched == QStringList{directory})
        return;
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_settle.stop();
    if (!directory.isEmpty())
        m_watcher.addPath(directory);
}

} // namespace quillet

#include "FolderWatch.h"

namespace {

// Long enough to gather what a game writes at once, short enough to feel immediate.
constexpr int GatherMilliseconds = 150;

} // namespace

FolderWatch::FolderWatch(QObject *parent) : QObject(parent)
{
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherMilliseconds);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::onChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatch::onChange);
    connect(&m_gather, &QTimer::timeout, this, &FolderWatch::changed);
}

void FolderWatch::watch(const QString &folder, const QString &filePath)
{
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    QStringList paths{folder};
    if (!filePath.isEmpty())
        paths.append(filePath);
    // A path that cannot be watched (a folder gone meanwhile) is simply not followed.
    m_watcher.addPaths(paths);
}

void FolderWatch::onChange()
{
    // Not restarted by later changes: a folder written to without pause still shows within the
    // interval.
    if (!m_gather.isActive())
        m_gather.start();
}

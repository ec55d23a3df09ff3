#include "window/FolderWatch.h"

#include "ui/NativePath.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace grevmir {

namespace {

// Long enough to gather what a game writes at once, short enough to feel immediate.
constexpr int GatherMilliseconds = 150;
// Without watches the folder is looked at this often.
constexpr int PollMilliseconds = 2000;

} // namespace

FolderWatch::FolderWatch(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_gather(new QTimer(this)),
      m_poll(new QTimer(this))
{
    m_gather->setObjectName(QStringLiteral("folderGather"));
    m_gather->setSingleShot(true);
    m_gather->setInterval(GatherMilliseconds);
    m_poll->setObjectName(QStringLiteral("folderPoll"));
    m_poll->setInterval(PollMilliseconds);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &FolderWatch::onDirectoryChange);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatch::onChange);
    connect(m_gather, &QTimer::timeout, this, &FolderWatch::changed);
    connect(m_poll, &QTimer::timeout, this, &FolderWatch::changed);
}

void FolderWatch::watch(const QString &folder, const QString &filePath)
{
    // The folder's watch (and its parent's) is kept while it holds and nothing has changed: a
    // new one makes the system walk every entry of the folder it knows of, which in a folder of
    // thousands of files costs more than reading it. After a change it is made anew, since the
    // change may be the folder's removal, which on Windows waits until no watch holds the folder.
    const bool kept = !m_changed && folder == m_folder && m_watcher->directories().contains(folder);
    m_changed = false;
    if (kept) {
        const QStringList files = m_watcher->files();
        if (!files.isEmpty())
            m_watcher->removePaths(files);
    } else {
        unwatch();
        m_folder = folder;
    }
    bool refused = !kept && !add(folder);
    // A save gone meanwhile needs no watch: its folder tells of it.
    std::error_code error;
    if (!filePath.isEmpty() && !add(filePath) &&
        std::filesystem::exists(nativePath(filePath), error))
        refused = true;
    // The parent only tells of the folder's going, which the folder's next change tells as
    // well; a parent that cannot be watched (one that cannot be read) is no reason to poll.
    if (!kept) {
        m_parent = QDir(folder).isRoot() ? QString() : QFileInfo(folder).path();
        if (!m_parent.isEmpty() && !add(m_parent))
            m_parent.clear();
    }
    if (refused)
        startPolling();
    else
        m_poll->stop();
}

void FolderWatch::poll()
{
    unwatch();
    startPolling();
}

void FolderWatch::unwatch()
{
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_folder.clear();
    m_parent.clear();
}

void FolderWatch::startPolling()
{
    // Not restarted by every call: the looks come every two seconds however often the folder
    // is watched anew.
    if (!m_poll->isActive())
        m_poll->start();
}

void FolderWatch::limitWatches(int count)
{
    m_limit = count;
    // The next watch asks for every watch anew, under the new limit.
    m_changed = true;
}

bool FolderWatch::add(const QString &path)
{
    if (m_limit >= 0 && m_watcher->files().size() + m_watcher->directories().size() >= m_limit)
        return false;
    // Qt's watcher names its paths in UTF-8, which loses a name that is not (kept by qtPath in
    // lone surrogates): it would watch nothing, or another folder. Such a folder is looked at.
    if (!path.isValidUtf16())
        return false;
    return m_watcher->addPath(path);
}

void FolderWatch::onDirectoryChange(const QString &path)
{
    // Of the parent's changes only the folder's own going matters.
    std::error_code error;
    if (path == m_parent && std::filesystem::is_directory(nativePath(m_folder), error))
        return;
    onChange();
}

void FolderWatch::onChange()
{
    m_changed = true;
    // Not restarted by later changes: a folder written to without pause still shows within the
    // interval.
    if (!m_gather->isActive())
        m_gather->start();
}

} // namespace grevmir

#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace grevmir {

// Tells when the open folder's entries change, when the open folder itself goes (removed or
// renamed) or when the shown save is rewritten, by another program as much as by this one. A
// burst of changes (a game writing several files) comes as one changed(), shortly after its
// first change. Where the system refuses a watch (it has no more to give), changed() comes every
// two seconds instead, until a later watch() gets its watches; so does a folder whose path holds a
// name that is not UTF-8, which Qt's watcher cannot name.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);

    // Watches folder (paths as qtPath keeps them), its parent (for the folder's own removal or
    // renaming) and, where it is not empty, the file at filePath; replaces what was watched. A
    // folder watched already keeps its watch while nothing has changed.
    void watch(const QString &folder, const QString &filePath);
    // Watches nothing and raises changed() every two seconds: for a folder that cannot be read,
    // which no watch can follow.
    void poll();
    // Takes at most count watches from the system, as a system does that has only so many left;
    // a negative count takes as many as the system gives. For tests of what follows when watches
    // run out.
    void limitWatches(int count);

signals:
    void changed();

private:
    void unwatch();
    void startPolling();
    bool add(const QString &path);
    void onDirectoryChange(const QString &path);
    void onChange();

    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_gather = nullptr;
    QTimer *m_poll = nullptr;
    QString m_folder;
    QString m_parent;
    int m_limit = -1;
    // Whether a change came since the last watch().
    bool m_changed = false;
};

} // namespace grevmir

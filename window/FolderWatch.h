#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells when the open folder's entries change or the shown save is rewritten, by another
// program as much as by this one. A burst of changes (a game writing several files) comes as
// one changed(), shortly after its first change.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);

    // Watches folder and, where it is not empty, the file at filePath; replaces what was watched.
    void watch(const QString &folder, const QString &filePath);

signals:
    void changed();

private:
    void onChange();

    QFileSystemWatcher m_watcher;
    QTimer m_gather;
};

#include "ui/system/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace grevmir {

namespace {

// Kernel and memory file systems hold no saves; a device path marks a real one.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const char *const Pseudo[] = {
        "proc",      "sysfs",           "tmpfs",       "devtmpfs",     "devpts",
        "cgroup",    "cgroup2",         "securityfs",  "pstore",       "debugfs",
        "tracefs",   "configfs",        "fusectl",     "mqueue",       "hugetlbfs",
        "bpf",       "autofs",          "binfmt_misc", "efivarfs",     "rpc_pipefs",
        "nsfs",      "ramfs",           "squashfs",    "overlay",      "nfsd",
        "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.snapfuse"};
    return std::find(std::begin(Pseudo), std::end(Pseudo), type) != std::end(Pseudo);
}

} // namespace

QList<Volumes::Entry> Volumes::list()
{
    QList<Entry> entries;
    // The saves a player keeps lie under the home folder, which is seldom a volume of its own.
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (!home.isEmpty() && home != QLatin1String("/") && QFileInfo(home).isDir())
        entries.append({home, withLabel(home, QStringLiteral("Persönlicher Ordner")), true});
    const QStorageInfo rootStorage = QStorageInfo::root();
    entries.append({QStringLiteral("/"), withLabel(QStringLiteral("/"), rootStorage.name())});

    QList<QStorageInfo> others;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const QString root = storage.rootPath();
        if (root == QLatin1String("/") || !storage.isValid() || !storage.isReady())
            continue;
        if (isPseudoFileSystem(storage.fileSystemType()))
            continue;
        // Containers bind single files (/etc/hosts) as mounts.
        if (!QFileInfo(root).isDir())
            continue;
        others.append(storage);
    }
    std::sort(others.begin(), others.end(), [](const QStorageInfo &a, const QStorageInfo &b) {
        return a.rootPath() < b.rootPath();
    });
    for (const QStorageInfo &storage : others) {
        const QString root = storage.rootPath();
        // A home folder that is a volume of its own is listed once, as the home folder.
        if (entries.last().root == root || root == home)
            continue;
        entries.append({root, withLabel(root, storage.name())});
    }
    return entries;
}

} // namespace grevmir

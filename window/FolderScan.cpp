#include "FolderScan.h"

#include <QDirIterator>

#include <algorithm>
#include <filesystem>

bool FolderScan::inListOrder(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

FolderScan FolderScan::read(const QString &folder, const QString &fileSuffix)
{
    FolderScan scan;
    scan.folder = folder;
    // QDirIterator gives no reason when a folder cannot be read; opening it here gives the
    // platform's error for the failure box.
    std::filesystem::directory_iterator probe(std::filesystem::path(folder.toStdU16String()),
                                              scan.error);
    if (scan.error)
        return scan;

    // Without QDir::Hidden the iterator leaves out dot files and, on Windows, hidden ones.
    QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            scan.subfolders.append(info.fileName());
        } else {
            QString name = info.fileName();
            if (name.endsWith(fileSuffix, Qt::CaseInsensitive))
                scan.files.append(std::move(name));
        }
    }
    std::sort(scan.subfolders.begin(), scan.subfolders.end(), inListOrder);
    return scan;
}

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
    // Without QDir::Hidden the iterator leaves out dot files and, on Windows, hidden ones.
    QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    bool anyEntry = false;
    while (it.hasNext()) {
        it.next();
        anyEntry = true;
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            scan.subfolders.append(info.fileName());
        } else {
            QString name = info.fileName();
            if (name.endsWith(fileSuffix, Qt::CaseInsensitive))
                scan.files.append(std::move(name));
        }
    }
    // QDirIterator shows a folder it cannot read as empty and gives no reason; only then is it
    // opened once more, for the platform's error.
    if (!anyEntry) {
        std::filesystem::directory_iterator probe(std::filesystem::path(folder.toStdU16String()),
                                                  scan.error);
        if (scan.error)
            return scan;
    }
    std::sort(scan.subfolders.begin(), scan.subfolders.end(), inListOrder);
    return scan;
}

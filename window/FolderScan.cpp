#include "FolderScan.h"

#include "FolderListing.h"
#include "NativePath.h"

#include <algorithm>
#include <vector>

bool FolderScan::inListOrder(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

FolderScan FolderScan::read(const QString &folder, const QString &fileSuffix)
{
    FolderScan scan;
    scan.folder = folder;
    // The platform's own listing: Qt leaves out names that are not valid UTF-8, and saves
    // unpacked from a Windows archive often have such names.
    std::vector<grevmir::FolderEntry> entries;
    scan.error = grevmir::listFolder(nativePath(folder), entries);
    if (scan.error)
        return scan;
    for (grevmir::FolderEntry &entry : entries) {
        QString shown = QString::fromStdU32String(entry.shownName);
        if (entry.isFolder) {
            // A folder is opened by its shown name, which must spell it exactly.
            if (entry.exactName)
                scan.subfolders.append(std::move(shown));
        } else if (shown.endsWith(fileSuffix, Qt::CaseInsensitive)) {
            scan.files.append({std::move(shown), std::move(entry.name)});
        }
    }
    std::sort(scan.subfolders.begin(), scan.subfolders.end(), inListOrder);
    return scan;
}

#include "FolderScan.h"

#include "FolderListing.h"
#include "NativePath.h"
#include "NaturalOrder.h"

#include <algorithm>

bool FolderScan::inListOrder(const QString &a, const QString &b)
{
    return NaturalOrder::lessThan(a, b);
}

FolderScan FolderScan::read(const QString &folder, const QString &fileSuffix)
{
    FolderScan scan;
    scan.folder = folder;
    // The platform's own listing: Qt leaves out names that are not valid UTF-8, and saves
    // unpacked from a Windows archive often have such names.
    scan.error = grevmir::listFolder(nativePath(folder), [&](grevmir::FolderEntry &entry) {
        QString shown = QString::fromStdU32String(entry.shownName);
        if (entry.isFolder) {
            // A folder is opened by its shown name, which must spell it exactly.
            if (entry.exactName)
                scan.subfolders.append(std::move(shown));
        } else if (shown.endsWith(fileSuffix, Qt::CaseInsensitive)) {
            // Most names are exact; only the others cost a second copy.
            if (!entry.exactName)
                scan.foreignNames.emplace(scan.files.size(), std::move(entry.name));
            scan.files.append(std::move(shown));
        }
    });
    if (scan.error) {
        scan.subfolders.clear();
        scan.files.clear();
        scan.foreignNames.clear();
        return scan;
    }
    std::sort(scan.subfolders.begin(), scan.subfolders.end(), inListOrder);
    return scan;
}

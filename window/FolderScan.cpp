#include "window/FolderScan.h"

#include "platform/FolderListing.h"
#include "ui/NativePath.h"
#include "ui/QtSaveName.h"
#include "window/NaturalOrder.h"

namespace grevmir {

FolderScan FolderScan::read(const QString &folder, const QString &fileSuffix)
{
    FolderScan scan;
    scan.folder = folder;
    scan.fileSuffix = fileSuffix;
    // The platform's own listing: Qt leaves out names that are not valid UTF-8, and saves
    // unpacked from a Windows archive often have such names.
    scan.error = grevmir::listFolder(nativePath(folder), [&](const grevmir::FolderEntry &entry) {
        const QStringView shown(entry.shownName.data(),
                                static_cast<qsizetype>(entry.shownName.size()));
        if (entry.isFolder) {
            scan.subfolders.append({shown.toString(), qtPath(std::filesystem::path(entry.name))});
        } else if (hasExtension(shown, fileSuffix)) {
            scan.files.append({shown.toString(), std::filesystem::path(entry.name)});
        }
    });
    if (scan.error) {
        scan.subfolders.clear();
        scan.files.clear();
        return scan;
    }
    NaturalOrder::sort(scan.subfolders,
                       [](const Subfolder &folder) { return QStringView(folder.shownName); });
    NaturalOrder::sort(scan.files, [](const File &file) { return QStringView(file.shownName); });
    return scan;
}

} // namespace grevmir

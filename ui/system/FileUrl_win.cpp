#include "ui/system/FileUrl.h"

#include "ui/NativePath.h"

namespace grevmir {

// Windows names are UTF-16, which QString holds whole.
QUrl fileUrl(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdWString(path.native()));
}

std::filesystem::path localFileOf(const QUrl &url)
{
    // A host is a network share, which a dropped file is never read from.
    if (!url.isLocalFile() || !isLocalHost(url))
        return {};
    // Qt makes any host a share's name, "localhost" too.
    QUrl local = url;
    local.setHost(QString());
    return nativePath(local.toLocalFile());
}

} // namespace grevmir

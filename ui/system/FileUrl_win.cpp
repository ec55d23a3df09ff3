#include "FileUrl.h"

#include "NativePath.h"

// Windows names are UTF-16, which QString holds whole.
QUrl fileUrl(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdWString(path.native()));
}

std::filesystem::path localFileOf(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    return nativePath(url.toLocalFile());
}

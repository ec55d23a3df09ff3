#include "ui/system/FileUrl.h"

#include <QByteArray>

namespace grevmir {

// QUrl::fromLocalFile takes a QString, which turns bytes that are not UTF-8 into U+FFFD: the
// path's own bytes are percent-encoded instead, as file managers encode them.
QUrl fileUrl(const std::filesystem::path &path)
{
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

std::filesystem::path localFileOf(const QUrl &url)
{
    // A host names another machine, whose file no local path reaches.
    if (!url.isLocalFile() || !isLocalHost(url))
        return {};
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return std::filesystem::path(bytes.toStdString());
}

} // namespace grevmir

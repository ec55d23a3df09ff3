#pragma once

#include <QUrl>

#include <filesystem>

namespace grevmir {

// A local file's URL, as a drag carries it to a mail program or a file manager, and the file
// behind such a URL, both byte for byte where file names are bytes that need not be UTF-8.
QUrl fileUrl(const std::filesystem::path &path);
// Empty for a URL that names no local file, also for one that names a host other than
// "localhost".
std::filesystem::path localFileOf(const QUrl &url);

// Whether url names no host or "localhost", as the URL of a file on this machine does.
inline bool isLocalHost(const QUrl &url)
{
    const QString host = url.host();
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

} // namespace grevmir

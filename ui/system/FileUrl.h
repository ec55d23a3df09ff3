#pragma once

#include <QUrl>

#include <filesystem>

// A local file's URL, as a drag carries it to a mail program or a file manager, and the file
// behind such a URL, both byte for byte where file names are bytes that need not be UTF-8.
QUrl fileUrl(const std::filesystem::path &path);
// Empty for a URL that names no local file.
std::filesystem::path localFileOf(const QUrl &url);

#pragma once

#include <QString>

#include <filesystem>

namespace grevmir {

// A path as Qt holds it, for the platform's own calls: UTF-16 on Windows; on Linux the bytes
// that pathText kept in it (a name that is not UTF-8 among them), else UTF-8; with the
// platform's separators.
std::filesystem::path nativePath(const QString &path);
// The path as the lists hold it, with '/' as Qt's separator, kept whole as pathText keeps it.
// Not for showing: shownPath is.
QString qtPath(const std::filesystem::path &path);
// A path held by qtPath as the player reads it, with the platform's separators: a name that is
// not UTF-8 with its Windows-1252 letters, as the lists show it.
QString shownPath(const QString &path);

} // namespace grevmir

#pragma once

#include <QString>

#include <filesystem>

// A path as Qt holds it, for the platform's own calls: UTF-8 bytes on Linux, UTF-16 on Windows,
// with the platform's separators.
std::filesystem::path nativePath(const QString &path);

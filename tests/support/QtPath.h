#pragma once

#include <QString>

#include <filesystem>

namespace grevmir {

// Paths between the widgets, which take QString, and the Qt-free test helpers, which take
// std::filesystem::path. Separators are '/', as Qt gives them.
class QtPath
{
public:
    static QString fromStd(const std::filesystem::path &path);
    static std::filesystem::path toStd(const QString &path);
};

} // namespace grevmir

/*
 * Resolves the link /proc/self/exe and gives its parent folder, or an empty path on an error.
 */
#include "ExecutableFolder.h"

#include <system_error>

std::filesystem::path executableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return executable.parent_path();
}

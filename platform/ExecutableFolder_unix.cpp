/*
 * Reads the link /proc/self/exe and drops the file name; where the link cannot be read, the path
 * is empty.
 */
#include "platform/ExecutableFolder.h"

#include <system_error>

namespace grevmir {

std::filesystem::path executableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return executable.parent_path();
}

} // namespace grevmir

#include "RemoveSave.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

std::error_code removeSave(const std::filesystem::path &path)
{
    // DeleteFileW refuses a read-only file by itself.
    if (!DeleteFileW(path.c_str()))
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return {};
}

} // namespace grevmir

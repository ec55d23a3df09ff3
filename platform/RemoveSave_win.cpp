#include "platform/RemoveSave.h"

#include "platform/LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir::fileRemoval {

std::error_code refusal(const std::filesystem::path &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return lastError();
    // The recycle bin would take a read-only file or a folder; deleting refuses both.
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
        return std::error_code(ERROR_ACCESS_DENIED, std::system_category());
    return {};
}

std::error_code deleteFile(const std::filesystem::path &path)
{
    if (!DeleteFileW(path.c_str()))
        return lastError();
    return {};
}

} // namespace grevmir::fileRemoval

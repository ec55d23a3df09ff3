#include "RemoveSave.h"

#include "Trash.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

std::error_code removeSave(const std::filesystem::path &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    // The recycle bin would take a read-only file or a folder; deleting refuses both.
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
        return std::error_code(ERROR_ACCESS_DENIED, std::system_category());
    std::error_code error;
    switch (moveToTrash(path, error)) {
    case TrashResult::Trashed:
        return {};
    case TrashResult::Failed:
        return error;
    case TrashResult::NoTrash:
        break;
    }
    if (!DeleteFileW(path.c_str()))
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return {};
}

} // namespace grevmir

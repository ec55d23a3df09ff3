#include "Trash.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace grevmir {

TrashResult moveToTrash(const std::filesystem::path &path, std::error_code &error)
{
    error.clear();
    // The shell takes a list of paths, each ended by a NUL and the list by a second one.
    std::wstring from = std::filesystem::absolute(path, error).wstring();
    if (error)
        return TrashResult::Failed;
    from.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // Where the drive has no recycle bin, the shell deletes the file for good by itself.
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    const int result = SHFileOperationW(&operation);
    if (result != 0 || operation.fAnyOperationsAborted) {
        error = std::error_code(result != 0 ? result : ERROR_CANCELLED, std::system_category());
        return TrashResult::Failed;
    }
    return TrashResult::Trashed;
}

} // namespace grevmir

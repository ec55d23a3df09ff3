#include "platform/Trash.h"

#include "platform/LastError.h"
#include "platform/WineTrash.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <chrono>
#include <string>

namespace grevmir {

namespace {

// What the shell gives back for a source it may not touch, from before Windows used the
// system's error codes there.
constexpr int AccessDeniedToSource = 0x78; // DE_ACCESSDENIEDSRC

// Only fixed drives have a recycle bin: on a network share, a removable stick or a CD the
// shell deletes a file for good instead. Asking the recycle bin itself is no test: one that
// holds nothing yet may answer that it is not there (Wine's does), and one switched off still
// gets the shell's own warning before anything is deleted for good.
bool driveHasRecycleBin(const std::wstring &file)
{
    wchar_t root[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(file.c_str(), root, MAX_PATH))
        return false;
    return GetDriveTypeW(root) == DRIVE_FIXED;
}

// The failures that come from the file itself, which deleting it for good would meet as well.
bool fileIsAtFault(int result)
{
    switch (result) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case AccessDeniedToSource:
        return true;
    default:
        return false;
    }
}

} // namespace

std::error_code moveToTrash(const std::filesystem::path &path)
{
    std::error_code error;
    // The shell takes a list of paths, each ended by a NUL and the list by a second one.
    std::wstring from = std::filesystem::absolute(path, error).wstring();
    if (error)
        return error;
    if (GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES) {
        error = lastError();
        return error;
    }
    if (!driveHasRecycleBin(from))
        return TrashError::CannotTake;
    from.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // Where the recycle bin turns the file away after all (too big for it, switched off), the
    // shell would delete it for good without a word; it asks the player first instead.
    operation.fFlags =
        FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI | FOF_WANTNUKEWARNING;
    const auto started = std::chrono::system_clock::now();
    const int result = SHFileOperationW(&operation);
    if (result == 0 && !operation.fAnyOperationsAborted) {
        // The shell's word is not enough: Wine's copies a save on another file system into the
        // trash, fails to remove it and reports success all the same.
        if (GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES &&
            (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND))
            return {};
        // The shell does not say why; what keeps a file in its place is in all likelihood its
        // folder's permissions, which the system words as access denied.
        removeWineTrashCopy(std::filesystem::path(from.c_str()), started,
                            std::chrono::system_clock::now());
        error = std::error_code(ERROR_ACCESS_DENIED, std::system_category());
        return error;
    }
    if (result == 0) {
        error = std::error_code(ERROR_CANCELLED, std::system_category());
        return error;
    }
    if (GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES) {
        error = lastError();
        return error;
    }
    error = std::error_code(result == AccessDeniedToSource ? ERROR_ACCESS_DENIED : result,
                            std::system_category());
    return fileIsAtFault(result) ? error : make_error_code(TrashError::CannotTake);
}

} // namespace grevmir

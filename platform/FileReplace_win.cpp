#include "platform/FileReplace.h"

#include "platform/FileHandle.h"
#include "platform/LastError.h"
#include "platform/TemporaryFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

// Overwrites the file itself, then cuts it to its new length: a failure part-way can leave the
// old tail behind the new bytes, never an empty file.
std::error_code writeInPlace(const std::filesystem::path &path, std::string_view bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    std::error_code error;
    if (GetFileType(file) != FILE_TYPE_DISK)
        error = std::error_code(ERROR_INVALID_PARAMETER, std::system_category());
    if (!error)
        error = fileHandle::writeAllAndSync(reinterpret_cast<fileHandle::FileHandle>(file), bytes);
    if (!error && !SetEndOfFile(file))
        error = lastError();
    if (!CloseHandle(file) && !error)
        error = lastError();
    return error;
}

} // namespace

std::error_code replaceFile(const std::filesystem::path &path, std::string_view bytes)
{
    TemporaryFile temporary;
    if (const std::error_code error = createTemporaryFile(path.parent_path(), temporary)) {
        // A folder that takes no new file, where the file itself may still be written.
        if (error.value() == ERROR_ACCESS_DENIED)
            return writeInPlace(path, bytes) ? error : std::error_code();
        return error;
    }
    const HANDLE file = reinterpret_cast<HANDLE>(temporary.handle);
    std::error_code error = fileHandle::writeAllAndSync(temporary.handle, bytes);
    if (!CloseHandle(file) && !error)
        error = lastError();
    if (!error)
        error = putInPlace(temporary.path, path, Placing::Replace);
    if (error)
        DeleteFileW(temporary.path.c_str());
    return error;
}

} // namespace grevmir

#include "FileReplace.h"

#include "FileHandle.h"
#include "LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

namespace grevmir {

namespace {

constexpr int Attempts = 32;

// A name beside the target that no other writer picks at the same moment.
std::wstring temporaryName(const std::filesystem::path &path)
{
    static std::random_device random;
    return path.native() + L"." + std::to_wstring(random()) + L".tmp";
}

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
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < Attempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = temporaryName(path);
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
            // A folder that takes no new file, where the file itself may still be written.
            const std::error_code refused = lastError();
            return writeInPlace(path, bytes) ? refused : std::error_code();
        }
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return lastError();
    }
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    std::error_code error =
        fileHandle::writeAllAndSync(reinterpret_cast<fileHandle::FileHandle>(file), bytes);
    if (!CloseHandle(file) && !error)
        error = lastError();
    if (!error && !MoveFileExW(temp.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = lastError();
    if (error)
        DeleteFileW(temp.c_str());
    return error;
}

} // namespace grevmir

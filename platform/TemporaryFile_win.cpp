#include "platform/TemporaryFile.h"

#include "platform/LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <random>
#include <string>

namespace grevmir {

namespace {

constexpr int Attempts = 32;

// A name that the file list never shows, which no other writer picks at the same moment.
std::wstring temporaryName()
{
    static std::random_device random;
    return L".grevmir-" + std::to_wstring(random()) + L".tmp";
}

} // namespace

std::error_code createTemporaryFile(const std::filesystem::path &folder, TemporaryFile &file)
{
    std::filesystem::path path;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < Attempts && handle == INVALID_HANDLE_VALUE; ++attempt) {
        path = folder / temporaryName();
        // DELETE, for a file that deletes itself or renames itself through its handle.
        handle = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return lastError();
    }
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    file = TemporaryFile{std::move(path), reinterpret_cast<fileHandle::FileHandle>(handle)};
    return {};
}

std::error_code putInPlace(const std::filesystem::path &from, const std::filesystem::path &to,
                           Placing placing)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target is an error, not a victim.
    // Write-through: the new name is on the disk before the call returns.
    const DWORD flags =
        placing == Placing::Replace ? MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH : 0;
    if (!MoveFileExW(from.c_str(), to.c_str(), flags))
        return lastError();
    return {};
}

} // namespace grevmir

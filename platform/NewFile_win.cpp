/*
 * Creates a file by way of a temporary one: it claims an unused name, writes and flushes the
 * bytes, closes the handle and lets renameSave give the final name. The first error skips the
 * steps after it, is the one returned, and has the temporary file deleted.
 */
#include "NewFile.h"

#include "FileHandle.h"
#include "LastError.h"
#include "RenameSave.h"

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

// A name that the file list never shows, which no other writer picks at the same moment.
std::wstring temporaryName()
{
    static std::random_device random;
    return L".grevmir-" + std::to_wstring(random()) + L".tmp";
}

} // namespace

std::error_code writeNewFile(const std::filesystem::path &folder, const std::filesystem::path &name,
                             std::string_view bytes)
{
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < Attempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = temporaryName();
        file = CreateFileW((folder / temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        // CREATE_NEW never opens an existing file; only a taken name earns another try, up to 32
        // in all.
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return lastError();
    }
    if (file == INVALID_HANDLE_VALUE)
        return lastError();

    std::error_code error =
        fileHandle::writeAllAndSync(reinterpret_cast<fileHandle::FileHandle>(file), bytes);
    // The handle shares no access, so it must be closed before the file can be renamed.
    if (!CloseHandle(file) && !error)
        error = lastError();
    if (!error)
        error = renameSave(folder, temp, name);
    if (error)
        DeleteFileW((folder / temp).c_str());
    return error;
}

} // namespace grevmir

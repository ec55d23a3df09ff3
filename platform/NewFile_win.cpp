#include "NewFile.h"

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

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// A name that the file list never shows, which no other writer picks at the same moment.
std::wstring temporaryName()
{
    static std::random_device random;
    return L".grevmir-" + std::to_wstring(random()) + L".tmp";
}

std::error_code writeAll(HANDLE file, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            return lastError();
        done += written;
    }
    // On the disk before it takes its name.
    if (!FlushFileBuffers(file))
        return lastError();
    return {};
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
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return lastError();
    }
    if (file == INVALID_HANDLE_VALUE)
        return lastError();

    std::error_code error = writeAll(file, bytes);
    if (!CloseHandle(file) && !error)
        error = lastError();
    if (!error)
        error = renameSave(folder, temp, name);
    if (error)
        DeleteFileW((folder / temp).c_str());
    return error;
}

} // namespace grevmir

#include "archiver/ArchiveLock.h"

#include "platform/LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <string>

namespace grevmir {

// The turn is a named mutex for the folder, so that no lock file stays behind: a mutex whose
// holder ends without releasing it is abandoned, and the next waiter gets it. It is the logon
// session's own, which is where two archivers meet: one player's two clicks.

namespace {

// The folder's own full name, the same however the folder was reached (a relative name, a
// short 8.3 name, other letter case, a link).
std::error_code finalName(const std::filesystem::path &folder, std::wstring &name)
{
    HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    name.assign(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    const std::error_code error = length == 0 ? lastError() : std::error_code();
    CloseHandle(handle);
    if (error)
        return error;
    if (length >= name.size())
        return std::error_code(ERROR_FILENAME_EXCED_RANGE, std::system_category());
    name.resize(length);
    CharUpperBuffW(name.data(), length);
    return {};
}

// Mutex names end at MAX_PATH and hold no backslash, so the folder's name goes in as a hash.
std::wstring mutexName(const std::wstring &folder)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (wchar_t unit : folder) {
        hash ^= static_cast<std::uint16_t>(unit);
        hash *= 1099511628211ull;
    }
    std::wstring name = L"Local\\grevmir-zip-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    return name;
}

} // namespace

std::error_code ArchiveLock::take(const std::filesystem::path &folder,
                                  std::chrono::milliseconds limit,
                                  const std::function<void()> &waiting)
{
    release();
    std::wstring name;
    if (const std::error_code error = finalName(folder.empty() ? L"." : folder, name))
        return error;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName(name).c_str());
    if (mutex == nullptr)
        return lastError();
    DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited == WAIT_TIMEOUT) {
        if (waiting)
            waiting();
        // INFINITE is a DWORD too; a limit never reaches it.
        const auto milliseconds = std::clamp<std::chrono::milliseconds::rep>(
            limit.count(), 0, static_cast<std::chrono::milliseconds::rep>(INFINITE - 1));
        waited = WaitForSingleObject(mutex, static_cast<DWORD>(milliseconds));
    }
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        const std::error_code error =
            waited == WAIT_TIMEOUT ? std::make_error_code(std::errc::timed_out) : lastError();
        CloseHandle(mutex);
        return error;
    }
    m_handle = reinterpret_cast<std::intptr_t>(mutex);
    return {};
}

void ArchiveLock::release()
{
    if (m_handle == -1)
        return;
    HANDLE mutex = reinterpret_cast<HANDLE>(m_handle);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    m_handle = -1;
}

} // namespace grevmir

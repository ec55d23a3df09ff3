#include "FileRead.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace grevmir {

namespace {

// What a file with no known size is read in; a Maps.txt of 100 pairs fits.
constexpr std::size_t FirstChunk = 16 * 1024;

// Each readFully fills buffer as far as the file goes.

#ifdef _WIN32

using Handle = HANDLE;

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// Other programs may keep the file open, even for writing, as the game does with its saves.
std::error_code openFile(const std::filesystem::path &path, Handle &handle)
{
    handle = CreateFileW(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    return handle == INVALID_HANDLE_VALUE ? lastError() : std::error_code{};
}

void closeFile(Handle handle)
{
    CloseHandle(handle);
}

std::size_t sizeHint(Handle handle)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size) || size.QuadPart < 0)
        return 0;
    return static_cast<std::size_t>(size.QuadPart);
}

std::error_code readFully(Handle handle, char *buffer, std::size_t capacity, std::size_t &got)
{
    got = 0;
    while (got < capacity) {
        const std::size_t rest = capacity - got;
        const DWORD want = rest > 0x40000000 ? 0x40000000 : static_cast<DWORD>(rest);
        DWORD n = 0;
        if (!ReadFile(handle, buffer + got, want, &n, nullptr))
            return lastError();
        got += n;
        // A file gives less than asked only at its end; asking again would cost a call.
        if (n < want)
            break;
    }
    return {};
}

#else

using Handle = int;

std::error_code lastError()
{
    return {errno, std::system_category()};
}

std::error_code openFile(const std::filesystem::path &path, Handle &handle)
{
    do {
        handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    return handle < 0 ? lastError() : std::error_code{};
}

void closeFile(Handle handle)
{
    ::close(handle);
}

std::size_t sizeHint(Handle handle)
{
    struct stat info;
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

std::error_code readFully(Handle handle, char *buffer, std::size_t capacity, std::size_t &got)
{
    got = 0;
    while (got < capacity) {
        const std::size_t want = capacity - got;
        const ssize_t n = ::read(handle, buffer + got, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        got += static_cast<std::size_t>(n);
        // A regular file gives less than asked only at its end; asking again would cost a call.
        if (static_cast<std::size_t>(n) < want)
            break;
    }
    return {};
}

#endif

} // namespace

std::error_code readFileStart(const std::filesystem::path &path, char *buffer, std::size_t capacity,
                              std::size_t &got)
{
    got = 0;
    Handle handle{};
    if (const auto error = openFile(path, handle))
        return error;
    const auto error = readFully(handle, buffer, capacity, got);
    closeFile(handle);
    return error;
}

std::error_code readWholeFile(const std::filesystem::path &path, std::string &out)
{
    out.clear();
    Handle handle{};
    if (const auto error = openFile(path, handle))
        return error;

    // One byte more than the known size, so that the first read already meets the end.
    const std::size_t hint = sizeHint(handle);
    std::size_t capacity = hint > 0 ? hint + 1 : FirstChunk;
    std::size_t total = 0;
    std::error_code error;
    for (;;) {
        out.resize(capacity);
        std::size_t got = 0;
        error = readFully(handle, out.data() + total, capacity - total, got);
        total += got;
        if (error || total < capacity)
            break;
        capacity *= 2; // the file grew while it was read, or its size was unknown
    }
    closeFile(handle);
    // On a failure part-way what came before it is still handed back.
    out.resize(total);
    return error;
}

} // namespace grevmir

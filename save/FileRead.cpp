#include "FileRead.h"

#include <algorithm>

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

class FileReadCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "grevmir.file"; }
    std::string message(int) const override { return "not a regular file"; }
};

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
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    // A named pipe or a device opens like a file but may wait for its other end.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return notRegularFileError();
    }
    return {};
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

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file reads as usual.
std::error_code openFile(const std::filesystem::path &path, Handle &handle)
{
    do {
        handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0)
        return lastError();
    struct stat info;
    std::error_code error;
    if (::fstat(handle, &info) != 0)
        error = lastError();
    else if (S_ISDIR(info.st_mode))
        error = std::error_code(EISDIR, std::system_category());
    else if (!S_ISREG(info.st_mode))
        error = notRegularFileError();
    if (error)
        ::close(handle);
    return error;
}

void closeFile(Handle handle)
{
    ::close(handle);
}

std::size_t sizeHint(Handle handle)
{
    struct stat info;
    if (::fstat(handle, &info) != 0 || info.st_size < 0)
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

std::error_code notRegularFileError()
{
    static const FileReadCategory category;
    return {1, category};
}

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

std::error_code readFileUpTo(const std::filesystem::path &path, std::size_t limit, std::string &out)
{
    out.clear();
    Handle handle{};
    if (const auto error = openFile(path, handle))
        return error;

    // One byte more than the known size, so that the first read already meets the end.
    const std::size_t hint = sizeHint(handle);
    std::size_t capacity = std::min(limit, hint > 0 ? hint + 1 : FirstChunk);
    std::size_t total = 0;
    std::error_code error;
    for (;;) {
        out.resize(capacity);
        std::size_t got = 0;
        error = readFully(handle, out.data() + total, capacity - total, got);
        total += got;
        if (error || total < capacity || capacity == limit)
            break;
        // The file grew while it was read, or its size was unknown.
        capacity = capacity > limit / 2 ? limit : capacity * 2;
    }
    closeFile(handle);
    // On a failure part-way what came before it is still handed back.
    out.resize(total);
    return error;
}

} // namespace grevmir

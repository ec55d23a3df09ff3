/*
 * Carries out file access with Win32 calls on a HANDLE cast to FileHandle and back. One call's
 * length must fit a DWORD, so larger transfers go in pieces. Reads and writes use the handle's
 * single file position: readFullyAt moves it, and a later readFully goes on from where that read
 * ended.
 */
#include "platform/FileHandle.h"

#include "platform/FileRead.h"
#include "platform/LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace grevmir::fileHandle {

// Other programs may keep the file open, even for writing, as the game does with its saves.
std::error_code openFile(const std::filesystem::path &path, FileHandle &handle)
{
    // A folder fails in this call, as opening one would need FILE_FLAG_BACKUP_SEMANTICS.
    // FILE_SHARE_DELETE also lets others rename or delete the file meanwhile.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    // A named pipe or a device opens like a file but may wait for its other end.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return notRegularFileError();
    }
    // Set only on success; after an error the caller's value is untouched.
    handle = reinterpret_cast<FileHandle>(file);
    return {};
}

void closeFile(FileHandle handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

std::size_t sizeHint(FileHandle handle)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(handle), &size) || size.QuadPart < 0)
        return 0;
    return static_cast<std::size_t>(size.QuadPart);
}

std::error_code readFully(FileHandle handle, char *buffer, std::size_t capacity, std::size_t &got)
{
    got = 0;
    while (got < capacity) {
        const std::size_t rest = capacity - got;
        // At most 1 GiB a call: 2.5 GiB are read as 1, 1 and 0.5. The end is told by comparing n
        // with want, not with rest, so a full piece leads on to the next.
        const DWORD want = rest > 0x40000000 ? 0x40000000 : static_cast<DWORD>(rest);
        DWORD n = 0;
        if (!ReadFile(reinterpret_cast<HANDLE>(handle), buffer + got, want, &n, nullptr))
            return lastError();
        got += n;
        // A file gives less than asked only at its end; asking again would cost a call.
        if (n < want)
            break;
    }
    return {};
}

std::error_code readFullyAt(FileHandle handle, std::uint64_t offset, char *buffer,
                            std::size_t capacity, std::size_t &got)
{
    got = 0;
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    // A position beyond the end is no error here; the read that follows then gives 0 bytes.
    if (!SetFilePointerEx(reinterpret_cast<HANDLE>(handle), position, nullptr, FILE_BEGIN))
        return lastError();
    return readFully(handle, buffer, capacity, got);
}

std::error_code writeAll(FileHandle handle, std::string_view bytes)
{
    const HANDLE file = reinterpret_cast<HANDLE>(handle);
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        // Pieces of at most 1 MiB: 2.5 MiB go out as 1, 1 and 0.5. After a failure the pieces
        // already written stay in the file.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            return lastError();
        done += written;
    }
    return {};
}

std::error_code writeAllAndSync(FileHandle handle, std::string_view bytes)
{
    if (const std::error_code error = writeAll(handle, bytes))
        return error;
    // Needs a handle opened with write access, and waits until the system's buffers for this file
    // are written out.
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(handle)))
        return lastError();
    return {};
}

} // namespace grevmir::fileHandle

#include "archiver/ArchiveFiles.h"
#include "platform/FileRead.h"

#include "platform/LastError.h"
#include "platform/TemporaryFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace grevmir {

using grevmir::lastError;

namespace {

// Seconds since 1970 from 100-nanosecond steps since 1601, rounded down.
std::time_t unixTime(const FILETIME &time)
{
    constexpr long long TicksPerSecond = 10000000;
    constexpr long long SecondsFrom1601To1970 = 11644473600;
    const auto ticks = static_cast<long long>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                                              time.dwLowDateTime);
    return static_cast<std::time_t>(ticks / TicksPerSecond - SecondsFrom1601To1970);
}

} // namespace

ArchiveFiles::OpenedFile ArchiveFiles::openForReading(const std::filesystem::path &path)
{
    OpenedFile opened;
    // Backup semantics let a folder open too, so that it can be told apart from a locked file.
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        opened.error = lastError();
        return opened;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        opened.error = grevmir::notRegularFileError();
    } else if (!GetFileInformationByHandle(handle, &information)) {
        opened.error = lastError();
    } else if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        opened.error = std::make_error_code(std::errc::is_a_directory);
    } else {
        // From here on the C runtime owns the handle.
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
        if (fd < 0) {
            opened.error = std::error_code(errno, std::generic_category());
            CloseHandle(handle);
            return opened;
        }
        if ((opened.file = _fdopen(fd, "rb")) == nullptr) {
            opened.error = std::error_code(errno, std::generic_category());
            _close(fd);
            return opened;
        }
        // From the file system's own field: the C runtime's stat holds no time past 2106 under
        // Wine.
        opened.modified = unixTime(information.ftLastWriteTime);
        return opened;
    }
    CloseHandle(handle);
    return opened;
}

ArchiveFiles::TemporaryFile ArchiveFiles::createTemporary(const std::filesystem::path &folder,
                                                          const std::filesystem::path &)
{
    // Windows gives a new file the folder's permissions, as it did the old archive.
    TemporaryFile temporary;
    grevmir::TemporaryFile created;
    if ((temporary.error = grevmir::createTemporaryFile(folder, created)))
        return temporary;
    temporary.path = created.path;
    const HANDLE handle = reinterpret_cast<HANDLE>(created.handle);
    // From here on the C runtime owns the handle.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        temporary.error = std::error_code(errno, std::generic_category());
        CloseHandle(handle);
    } else if ((temporary.file = _fdopen(fd, "wb")) == nullptr) {
        temporary.error = std::error_code(errno, std::generic_category());
        _close(fd);
    }
    if (temporary.error)
        DeleteFileW(temporary.path.c_str());
    return temporary;
}

std::error_code ArchiveFiles::replace(const std::filesystem::path &from,
                                      const std::filesystem::path &to)
{
    // Write-through: the new archive is on the disk before the call returns.
    return grevmir::putInPlace(from, to, grevmir::Placing::Replace);
}

zip_source_t *ArchiveFiles::archiveSource(const std::filesystem::path &path, zip_error_t *error)
{
    // The wide name reaches the file system whole; a char name would pass the ANSI code page.
    return zip_source_win32w_create(path.c_str(), 0, 0, error);
}

std::error_code ArchiveFiles::systemCause(const zip_error_t *error)
{
    const int code = zip_error_code_system(error);
    if (code == 0)
        return {};
    switch (zip_error_system_type(error)) {
    case ZIP_ET_SYS:
        return std::error_code(code, std::generic_category());
#ifdef ZIP_ET_WIN32
    case ZIP_ET_WIN32: // newer libzip keeps the Windows error as it is
        return std::error_code(code, std::system_category());
#endif
    default:
        return {};
    }
}

} // namespace grevmir

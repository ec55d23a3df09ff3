#include "archiver/ArchiveFiles.h"

#include "platform/FileHandle.h"
#include "platform/FileRead.h"
#include "platform/LastError.h"
#include "platform/TemporaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

using grevmir::lastError;

ArchiveFiles::OpenedFile ArchiveFiles::openForReading(const std::filesystem::path &path)
{
    OpenedFile opened;
    grevmir::fileHandle::FileHandle handle = -1;
    // A folder gives "is a directory", a pipe or device notRegularFileError().
    if ((opened.error = grevmir::fileHandle::openFile(path, handle)))
        return opened;
    const int fd = static_cast<int>(handle);
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        opened.error = lastError();
    } else {
        // The file was opened without blocking; stdio and libzip read it as any file.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            opened.error = lastError();
        } else if ((opened.file = ::fdopen(fd, "rb")) == nullptr) {
            opened.error = lastError();
        } else {
            opened.modified = status.st_mtime;
            return opened;
        }
    }
    ::close(fd);
    return opened;
}

ArchiveFiles::TemporaryFile ArchiveFiles::createTemporary(const std::filesystem::path &folder,
                                                          const std::filesystem::path &like)
{
    TemporaryFile temporary;
    grevmir::TemporaryFile created;
    if ((temporary.error = grevmir::createTemporaryFile(folder, created)))
        return temporary;
    temporary.path = created.path;
    const int fd = static_cast<int>(created.handle);
    // As libzip does with the file it rewrites: the new archive keeps the old one's permissions.
    struct stat old
    {
    };
    if (::stat(like.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    if ((temporary.file = ::fdopen(fd, "wb")) == nullptr) {
        temporary.error = lastError();
        ::close(fd);
        ::unlink(temporary.path.c_str());
    }
    return temporary;
}

std::error_code ArchiveFiles::replace(const std::filesystem::path &from,
                                      const std::filesystem::path &to)
{
    // libzip closes the file without syncing it; a crash after the rename must not leave an
    // empty archive in the old one's place.
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    const bool synced = ::fsync(fd) == 0;
    const std::error_code syncError = synced ? std::error_code() : lastError();
    ::close(fd);
    if (!synced)
        return syncError;
    return grevmir::putInPlace(from, to, grevmir::Placing::Replace);
}

zip_source_t *ArchiveFiles::archiveSource(const std::filesystem::path &path, zip_error_t *error)
{
    return zip_source_file_create(path.c_str(), 0, 0, error);
}

std::error_code ArchiveFiles::systemCause(const zip_error_t *error)
{
    const int code = zip_error_code_system(error);
    // Only a ZIP_ET_SYS error carries an errno; a zlib code read as one would name the wrong
    // cause.
    if (zip_error_system_type(error) != ZIP_ET_SYS || code == 0)
        return {};
    return std::error_code(code, std::generic_category());
}

} // namespace grevmir

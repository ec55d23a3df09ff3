#include "ArchiveFiles.h"
#include "FileRead.h"

#include "LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using grevmir::lastError;

ArchiveFiles::OpenedFile ArchiveFiles::openForReading(const std::filesystem::path &path)
{
    OpenedFile opened;
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer before fstat could look.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.error = lastError();
        return opened;
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        opened.error = lastError();
    } else if (S_ISDIR(status.st_mode)) {
        opened.error = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(status.st_mode)) {
        opened.error = grevmir::notRegularFileError();
    } else {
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
    // A dot keeps it out of file managers' view while it exists.
    std::string name = (folder / ".grevmir-zip-XXXXXX").native();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        temporary.error = lastError();
        return temporary;
    }
    temporary.path = name;
    // mkstemp makes it private; libzip keeps the permissions of the file it rewrites.
    struct stat old
    {
    };
    if (::stat(like.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if ((temporary.file = ::fdopen(fd, "wb")) == nullptr) {
        temporary.error = lastError();
        ::close(fd);
        ::unlink(name.c_str());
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
    if (::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    return {};
}

zip_source_t *ArchiveFiles::archiveSource(const std::filesystem::path &path, zip_error_t *error)
{
    return zip_source_file_create(path.c_str(), 0, 0, error);
}

std::error_code ArchiveFiles::systemCause(const zip_error_t *error)
{
    const int code = zip_error_code_system(error);
    if (zip_error_system_type(error) != ZIP_ET_SYS || code == 0)
        return {};
    return std::error_code(code, std::generic_category());
}

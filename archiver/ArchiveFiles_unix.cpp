/*
 * Opens files through POSIX descriptors, so that the type check looks at the very file that is
 * then read, and turns errno and libzip errors into std::error_code.
 */
#include "ArchiveFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

} // namespace

ArchiveFiles::OpenedSave ArchiveFiles::openSave(const std::filesystem::path &save)
{
    OpenedSave opened;
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer before fstat could look.
    const int fd = ::open(save.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.error = lastError();
        return opened;
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        // Taken before the close below, which may overwrite errno.
        opened.error = lastError();
    } else if (S_ISDIR(status.st_mode)) {
        opened.error = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(status.st_mode)) {
        opened.notRegular = true;
    } else {
        // O_NONBLOCK served only the open; the caller gets an ordinary blocking stream.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            opened.error = lastError();
        } else if ((opened.file = ::fdopen(fd, "rb")) == nullptr) {
            opened.error = lastError();
        } else {
            // The stream owns fd from here on, so this return must skip the close below.
            opened.modified = status.st_mtime;
            return opened;
        }
    }
    ::close(fd);
    return opened;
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

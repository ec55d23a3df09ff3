#include "ArchiveLock.h"

#include "LastError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using grevmir::lastError;

// The turn is an flock on a lock file in the folder, which the kernel drops with the last
// descriptor of a process that ends. The holder removes the file before it lets go, so that a
// folder keeps no lock file once its archivers are done.

namespace {

constexpr const char *LockFileName = ".grevmir-zip.lock";

int openLockFile(const std::filesystem::path &file)
{
    // 0666 lets the umask decide, as for any file the user creates.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    // Another user's lock file may not be writable; flock needs only a descriptor.
    const int readOnly = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (readOnly < 0)
        errno = EACCES;
    return readOnly;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

std::error_code ArchiveLock::take(const std::filesystem::path &folder)
{
    release();
    const std::filesystem::path file = (folder.empty() ? "." : folder) / LockFileName;
    for (;;) {
        const int fd = openLockFile(file);
        if (fd < 0)
            return lastError();
        int locked = 0;
        do {
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat held
        {
        };
        if (locked != 0 || ::fstat(fd, &held) != 0) {
            const std::error_code error = lastError();
            ::close(fd);
            return error;
        }
        // While this one waited, the holder before may have removed the file: then the turn
        // belongs to whoever holds the file that now bears the name, and this one tries again.
        struct stat named
        {
        };
        if (::lstat(file.c_str(), &named) == 0 && sameFile(held, named)) {
            m_file = file;
            m_handle = fd;
            return {};
        }
        ::close(fd);
    }
}

void ArchiveLock::release()
{
    if (m_handle < 0)
        return;
    // Removed while still held: whoever opened it meanwhile sees that it is gone.
    ::unlink(m_file.c_str());
    ::close(static_cast<int>(m_handle));
    m_handle = -1;
}

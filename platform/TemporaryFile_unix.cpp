#include "platform/TemporaryFile.h"

#include "platform/LastError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace grevmir {

namespace {

constexpr int Attempts = 32;

// A dot name, which no list shows, that no other writer picks at the same moment.
std::string temporaryName()
{
    static std::random_device random;
    return ".grevmir-" + std::to_string(random()) + ".tmp";
}

bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS;
}

bool noHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP;
}

// The system call directly: older C libraries have no wrapper for it.
int renameNoReplace(const char *from, const char *to)
{
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

std::error_code renameWithoutReplacing(const char *source, const char *target)
{
    if (renameNoReplace(source, target) == 0)
        return {};
    if (!unsupported(errno))
        return lastError();

    // The file system cannot rename without replacing; a hard link can never replace either.
    if (link(source, target) == 0) {
        if (unlink(source) != 0) {
            const std::error_code error = lastError();
            unlink(target);
            return error;
        }
        return {};
    }
    if (!noHardLinks(errno))
        return lastError();

    // Neither is supported (some network and FUSE file systems): look before renaming, the best
    // such a file system allows.
    struct stat info;
    if (lstat(target, &info) == 0)
        return std::make_error_code(std::errc::file_exists);
    if (errno != ENOENT)
        return lastError();
    if (std::rename(source, target) != 0)
        return lastError();
    return {};
}

} // namespace

std::error_code createTemporaryFile(const std::filesystem::path &folder, TemporaryFile &file)
{
    int fd = -1;
    std::filesystem::path path;
    for (int attempt = 0; attempt < Attempts && fd < 0; ++attempt) {
        path = folder / temporaryName();
        // 0666 lets the umask decide, as for any file the user creates.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return lastError();
    }
    if (fd < 0)
        return lastError();
    file = TemporaryFile{std::move(path), fd};
    return {};
}

std::error_code putInPlace(const std::filesystem::path &from, const std::filesystem::path &to,
                           Placing placing)
{
    if (placing == Placing::KeepExisting)
        return renameWithoutReplacing(from.c_str(), to.c_str());
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    return {};
}

} // namespace grevmir

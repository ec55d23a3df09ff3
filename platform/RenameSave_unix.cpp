#include "RenameSave.h"

#include "LastError.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace grevmir {

namespace {

// The file list shows only names ending in ".sav", whatever their case, and leaves out dot
// files, so any other name would make the save vanish from view.
bool isPlainName(const std::string &name)
{
    if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos)
        return false;
    constexpr std::string_view Extension = ".sav";
    if (name.size() < Extension.size())
        return false;
    const std::string_view end = std::string_view(name).substr(name.size() - Extension.size());
    for (std::size_t i = 0; i < Extension.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(end[i])) != Extension[i])
            return false;
    }
    return true;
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

std::error_code renameSave(const std::filesystem::path &folder,
                           const std::filesystem::path &oldName,
                           const std::filesystem::path &newName)
{
    if (!isPlainName(newName.native()))
        return std::make_error_code(std::errc::invalid_argument);
    return renameWithoutReplacing((folder / oldName).c_str(), (folder / newName).c_str());
}

} // namespace grevmir

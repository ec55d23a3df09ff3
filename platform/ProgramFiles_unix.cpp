#include "platform/ProgramFiles.h"

#include "platform/LastError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grevmir {

namespace {

// Whether the permissions or the file system refuse writing. With the effective ids and the
// kernel's own rules, so that a read-only mount, an ACL and root's privileges all count as they
// do for the writing itself.
bool refusesWriting(const std::filesystem::path &path, int mode)
{
    if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

// Where the folder takes new files, or its Path.txt may be overwritten in place (a folder
// write-protected around a Path.txt that its user may write), everything stays beside the
// program. So does it in a folder that is not there: the player then meets that failure, not
// one of a configuration folder.
bool keepsFilesBeside(const std::filesystem::path &programFolder)
{
    if (!refusesWriting(programFolder, W_OK | X_OK))
        return true;
    const std::filesystem::path pathTxt = programFolder / "Path.txt";
    struct stat info;
    return ::stat(pathTxt.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::faccessat(AT_FDCWD, pathTxt.c_str(), W_OK, AT_EACCESS) == 0;
}

// An absolute path from the environment; an empty or relative one counts as unset, as the XDG
// base-directory rules have it.
std::filesystem::path absoluteFromEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

std::filesystem::path configurationHome()
{
    if (std::filesystem::path home = absoluteFromEnvironment("XDG_CONFIG_HOME"); !home.empty())
        return home;
    if (const std::filesystem::path home = absoluteFromEnvironment("HOME"); !home.empty())
        return home / ".config";
    return {};
}

} // namespace

std::filesystem::path ProgramFiles::playerFolderFor(const std::filesystem::path &programFolder)
{
    if (keepsFilesBeside(programFolder))
        return {};
    const std::filesystem::path home = configurationHome();
    if (home.empty())
        return {};
    return home / "grevmir-pbm-tool";
}

std::error_code ProgramFiles::makeFolders(const std::filesystem::path &folder)
{
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return {};
    const std::error_code error = lastError();
    const std::filesystem::path parent = folder.parent_path();
    if (error != std::errc::no_such_file_or_directory || parent.empty() || parent == folder)
        return error;
    if (const std::error_code above = makeFolders(parent))
        return above;
    // Another program may have made it meanwhile.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return {};
    return lastError();
}

} // namespace grevmir

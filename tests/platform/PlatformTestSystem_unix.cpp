/*
 * Gives the platform tests the answers for Linux. A leading dot alone hides an entry there, so
 * hiddenName() does the whole work and hide() only reports success.
 */
#include "tests/platform/PlatformTestSystem.h"

#include <algorithm>
#include <cstdlib>

namespace grevmir {

std::filesystem::path PlatformTestSystem::hiddenName(const std::string &name)
{
    return "." + name;
}

bool PlatformTestSystem::hide(const std::filesystem::path &)
{
    return true;
}

std::vector<std::filesystem::path> PlatformTestSystem::unfitNames()
{
    // The rename dialog's own first proposal is the bare ".sav".
    return {".sav", ".Runde 2.sav", ".", ".."};
}

std::error_code PlatformTestSystem::unfitNameError()
{
    return std::make_error_code(std::errc::invalid_argument);
}

std::errc PlatformTestSystem::folderDeletionError()
{
    return std::errc::is_a_directory;
}

std::filesystem::path PlatformTestSystem::otherFileSystem()
{
    std::error_code error;
    // With the error code, a missing /dev/shm gives the empty path and no exception.
    return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "";
}

std::filesystem::path PlatformTestSystem::trashFiles()
{
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME as /home/x the result is then
    // /home/x/.local/share/Trash/files.
    if ((!dataHome || !*dataHome) && !home)
        return {};
    return (dataHome && *dataHome ? std::filesystem::path(dataHome)
                                  : std::filesystem::path(home) / ".local/share") /
           "Trash/files";
}

bool PlatformTestSystem::trashAsksWhenTurnedAway()
{
    return false;
}

} // namespace grevmir

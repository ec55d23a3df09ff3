/*
 * Gives the platform tests their Linux names and error codes; an entry is hidden here by its name
 * alone.
 */
#include "PlatformTestSystem.h"

std::filesystem::path PlatformTestSystem::nullDevice()
{
    return "/dev/null";
}

std::filesystem::path PlatformTestSystem::hiddenName(const std::string &name)
{
    return "." + name;
}

// Succeeds without touching the path, since the dot from hiddenName already hides the entry.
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

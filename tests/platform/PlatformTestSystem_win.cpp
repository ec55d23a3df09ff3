#include "PlatformTestSystem.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

std::filesystem::path PlatformTestSystem::nullDevice()
{
    return L"NUL";
}

std::filesystem::path PlatformTestSystem::hiddenName(const std::string &name)
{
    return name;
}

bool PlatformTestSystem::hide(const std::filesystem::path &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

std::vector<std::filesystem::path> PlatformTestSystem::unfitNames()
{
    // A drive in front of a name makes it a path on that drive, outside the save's folder.
    return {L"Ordner\\Runde 2.sav", L"..\\Runde 2.sav", L"C:Runde 2.sav", L"C:\\Runde 2.sav",
            L"Runde 2.sav:Strom"};
}

std::error_code PlatformTestSystem::unfitNameError()
{
    return {ERROR_INVALID_NAME, std::system_category()};
}

std::errc PlatformTestSystem::folderDeletionError()
{
    // DeleteFile refuses a folder as access denied.
    return std::errc::permission_denied;
}

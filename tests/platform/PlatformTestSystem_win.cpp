#include "tests/platform/PlatformTestSystem.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace grevmir {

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

std::filesystem::path PlatformTestSystem::otherFileSystem()
{
    // Under Wine, Linux's /dev/shm through the drive of the root folder.
    const wchar_t *const shm = L"Z:\\dev\\shm";
    const DWORD attributes = GetFileAttributesW(shm);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return shm;
}

std::filesystem::path PlatformTestSystem::trashFiles()
{
    // "\??\unix/home/name", as Wine sets it for its programs.
    const wchar_t *home = _wgetenv(L"WINEHOMEDIR");
    if (!home || std::wstring(home).substr(0, 4) != L"\\??\\")
        return {};
    return std::wstring(L"\\\\?\\") + (home + 4) + L"\\.local\\share\\Trash\\files";
}

bool PlatformTestSystem::trashAsksWhenTurnedAway()
{
    return true;
}

} // namespace grevmir

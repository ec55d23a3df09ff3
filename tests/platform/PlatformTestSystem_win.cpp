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

std::vector<std::string> PlatformTestSystem::trashedCopies(const std::string &name)
{
    std::vector<std::string> copies;
    // "\??\unix/home/name", as Wine sets it for its programs.
    const wchar_t *home = _wgetenv(L"WINEHOMEDIR");
    if (!home || std::wstring(home).substr(0, 4) != L"\\??\\")
        return copies;
    const std::filesystem::path files =
        std::wstring(L"\\\\?\\") + (home + 4) + L"\\.local\\share\\Trash\\files";
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(files, error)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name, 0) == 0)
            copies.push_back(file);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

bool PlatformTestSystem::trashAsksWhenTurnedAway()
{
    return true;
}

} // namespace grevmir

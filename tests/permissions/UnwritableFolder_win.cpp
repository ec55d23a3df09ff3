/*
 * Makes a folder immutable through Wine by running the Linux program chattr on it, then tries to
 * create a file there to see whether that worked. Outside Wine the needed calls are not found, and
 * m_unavailable says so. m_taken decides whether restore() runs chattr again to clear the
 * attribute.
 */
#include "tests/permissions/UnwritableFolder.h"

#include "tests/permissions/PermissionsHold.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace fs = std::filesystem;

namespace {

// Wine's own calls: a program on the Linux side, and the Linux path of a Windows one.
using UnixSpawn = LONG(CDECL *)(char *const argv[], int wait);
using UnixFileName = char *(CDECL *)(const wchar_t *path);

bool mayCreateIn(const fs::path &folder)
{
    const fs::path probe = folder / L"probe.tmp";
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // A probe.tmp that is already there also gives false, since CREATE_NEW refuses an existing
    // file.
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The handle shares no access, so the file can be deleted only after it is closed.
    CloseHandle(file);
    DeleteFileW(probe.c_str());
    return true;
}

// Runs chattr on the folder's Linux path; false when Wine's calls are not there.
bool changeAttribute(const fs::path &folder, const char *change)
{
    const auto spawn = reinterpret_cast<UnixSpawn>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!spawn || !unixFileName)
        return false;
    char *name = unixFileName(fs::absolute(folder).c_str());
    if (!name)
        return false;
    // Wine allocates the name on the process heap, so it is copied and then given back with
    // HeapFree.
    std::string unixPath(name);
    HeapFree(GetProcessHeap(), 0, name);
    std::string program = "chattr";
    std::string argument = change;
    char *const argv[] = {program.data(), argument.data(), unixPath.data(), nullptr};
    // Waits for chattr to end, but its result is not looked at: true means only that it was
    // called, and the caller finds out the rest by probing.
    spawn(argv, 1);
    return true;
}

} // namespace

// The immutable attribute holds for every program Wine starts too.
UnwritableFolder::UnwritableFolder(const fs::path &folder, Reach) : m_folder(folder)
{
    if (!changeAttribute(m_folder, "+i")) {
        m_unavailable = "only under Wine can a test make a folder unwritable; Windows would need "
                        "its access control list narrowed";
        return;
    }
    // Set before the probe, because restore() does nothing while it is false.
    m_taken = true;
    if (mayCreateIn(m_folder)) {
        restore();
        m_unavailable = "chattr could not make the folder immutable (it needs root's "
                        "CAP_LINUX_IMMUTABLE and a file system that has the attribute)";
    }
}

UnwritableFolder::~UnwritableFolder()
{
    restore();
}

void UnwritableFolder::restore()
{
    if (m_taken)
        changeAttribute(m_folder, "-i");
    m_taken = false;
}

} // namespace grevmir

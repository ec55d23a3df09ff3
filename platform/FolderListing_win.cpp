#include "FolderListing.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

Text fromWide(const std::wstring &wide)
{
    return std::filesystem::path(wide).u32string();
}

} // namespace

std::error_code listFolder(const std::filesystem::path &folder,
                           const std::function<void(FolderEntry &)> &visit)
{
    FolderEntry listed;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = (folder / L"*").wstring();
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // An empty root folder has not even "." to find.
        if (error == ERROR_FILE_NOT_FOUND)
            return {};
        return {static_cast<int>(error), std::system_category()};
    }
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L".." ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DEVICE)) != 0)
            continue;
        listed.name = std::filesystem::path(name);
        listed.shownName = fromWide(name);
        listed.exactName = true;
        listed.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        visit(listed);
    } while (FindNextFileW(search, &found));
    const DWORD error = GetLastError();
    FindClose(search);
    if (error != ERROR_NO_MORE_FILES)
        return {static_cast<int>(error), std::system_category()};
    return {};
}

} // namespace grevmir

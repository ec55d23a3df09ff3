/*
 * Walks a folder with the Find functions and hands visit each entry that is neither hidden nor a
 * device. The views in listed point into found and shown, which the next entry overwrites. Errors
 * come back as system codes, after the search handle is closed.
 */
#include "platform/FolderListing.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

std::error_code listFolder(const std::filesystem::path &folder,
                           const std::function<void(const FolderEntry &)> &visit)
{
    FolderEntry listed;
    std::u16string shown;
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
        const std::wstring_view name = found.cFileName;
        // continue jumps to the loop's condition, so a skipped entry still moves the search on.
        if (name == L"." || name == L".." ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DEVICE)) != 0)
            continue;
        listed.name = name;
        // A wide name is UTF-16 already.
        shown.assign(name.begin(), name.end());
        listed.shownName = shown;
        listed.exactName = true;
        listed.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        visit(listed);
    } while (FindNextFileW(search, &found));
    // Read before FindClose, which may change the last error; ERROR_NO_MORE_FILES is the normal
    // end.
    const DWORD error = GetLastError();
    FindClose(search);
    if (error != ERROR_NO_MORE_FILES)
        return {static_cast<int>(error), std::system_category()};
    return {};
}

} // namespace grevmir

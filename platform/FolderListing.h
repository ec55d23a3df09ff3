#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace grevmir {

// One entry of a folder as it is read. Its views hold only while visit runs: a folder of thousands
// of files costs no copy of a name that is not kept.
struct FolderEntry
{
    // The name as the file system holds it, byte for byte (its wide characters on Windows).
    std::basic_string_view<std::filesystem::path::value_type> name;
    // The name as the player reads it, in UTF-16.
    std::u16string_view shownName;
    bool exactName = true; // whether shownName spells name exactly (always on Windows)
    bool isFolder = false;
};

// The visible folders and regular files in folder, links followed, in the order the disk gives
// them. Hidden entries (dot names on Linux, the hidden attribute on Windows), broken links,
// FIFOs, devices and sockets are left out. A name that is not valid UTF-8 on Linux is listed
// too, shown with its Windows-1252 letters. Each entry is handed to visit as it is read, so that
// a folder of thousands of files is never held whole. Returns the system's error when the folder
// cannot be read.
std::error_code listFolder(const std::filesystem::path &folder,
                           const std::function<void(const FolderEntry &)> &visit);

} // namespace grevmir

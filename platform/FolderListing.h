#pragma once

#include "Text.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace grevmir {

struct FolderEntry
{
    std::filesystem::path name; // the name as the file system holds it, byte for byte
    Text shownName;             // the name as the player reads it
    bool exactName = true;      // whether shownName spells name exactly (always on Windows)
    bool isFolder = false;
};

// The visible folders and regular files in folder, links followed, in the order the disk gives
// them. Hidden entries (dot names on Linux, the hidden attribute on Windows), broken links,
// FIFOs, devices and sockets are left out. A name that is not valid UTF-8 on Linux is listed
// too. Each entry is handed to visit as it is read, so that a folder of thousands of files is
// never held whole. Returns the system's error when the folder cannot be read.
std::error_code listFolder(const std::filesystem::path &folder,
                           const std::function<void(FolderEntry &)> &visit);

} // namespace grevmir

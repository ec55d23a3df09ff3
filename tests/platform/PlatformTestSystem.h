#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace grevmir {

// What the platform tests set up, or expect, in each system's own way.
class PlatformTestSystem
{
public:
    // The name under which an entry called name can be hidden: a dot name on Linux, the name
    // itself on Windows, where hide() then sets the hidden attribute.
    static std::filesystem::path hiddenName(const std::string &name);
    static bool hide(const std::filesystem::path &path);

    // New names that would take a save out of its folder or out of the file list's view on this
    // system only (those that do so everywhere are the tests' own).
    static std::vector<std::filesystem::path> unfitNames();
    // How a rename to an unfit name is refused: invalid argument, or Windows' invalid name.
    static std::error_code unfitNameError();

    // A folder for temporary folders on another file system than the home's trash (a tmpfs), or
    // an empty path where there is none.
    static std::filesystem::path otherFileSystem();

    // Whether the trash, turned away by a save's folder, asks with a box of its own whether to
    // delete the save for good instead (Windows' shell does), which a test cannot answer.
    static bool trashAsksWhenTurnedAway();

    // The files in the home's trash whose names begin with name (Wine's trash in the Linux home,
    // the freedesktop home trash on Linux); empty where the trash cannot be looked into.
    static std::vector<std::string> trashedCopies(const std::string &name);
    // The folder of the home trash's files; empty where it cannot be told.
    static std::filesystem::path trashFiles();

    // What the system says when a folder is to be deleted as a file.
    static std::errc folderDeletionError();
};

} // namespace grevmir
